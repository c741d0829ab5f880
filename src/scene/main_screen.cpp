#include "core/main_controller.h"
#include "help/help.h"
#include "interface/teach.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

constexpr int margin = 12;
/// What walks is drawn only where the resource rows leave at least this much of the meadow.
constexpr int leastMeadow = 120;
/// The widest that the start panel's notices stand.
constexpr int noticeWidth = 480;

Control& counterRow(Counter& counter, std::string_view icon) {
  return counter.Grid.look(Look::glass)
      .height(counterHeight)
      .spacing(4)
      .padding(8)
      .add({
          counter.label.look(Look::heading).fontSize(20),
          counter.icon.setText(icon).fontSize(20),
          counter.Num.fontSize(21).align(Align::right).stretch(),
          counter.NumPlus.look(Look::caption).fontSize(18).align(Align::right).width(84).wideWidth(112),
      });
}

Control& resourcePanel(Stage& ui) {
  Main& main = ui.useMain;
  const auto of = [&](Resource resource, std::string_view icon) -> Control& {
    return counterRow(main.counters[resource], icon);
  };
  ui.counters.padding(countersMargin)
      .add(ui.grid(2,
                   {
                       of(mana, "🔮"),
                       of(power, "⚔️"),
                       of(food, "🍖"),
                       of(wood, "🪵"),
                       of(stone, "🪨"),
                       of(science, "🧪"),
                       of(iron, "🔩"),
                       of(gold, "💰"),
                       of(masi, "🔷"),
                       of(culture, "🎭"),
                       of(kr, "💳"),
                       of(soul, "👻"),
                       of(productivity, "🔨"),
                       of(faith, "🙏"),
                       of(crystal, "💎"),
                       of(carbon, "🛢️"),
                       of(radiation, "☢️"),
                       of(honor, "🏅"),
                       of(photon, "✨"),
                       of(philosophy, "📜"),
                       of(chakra, "🌀"),
                       counterRow(main.ElectricPower, "⚡"),
                       counterRow(main.Calculate, "💻"),
                       counterRow(main.CapitalismPower, "⏩"),
                   })
               .wideColumns(3)
               .fitsColumns()
               .spacing(counterGap));
  // Below the rows and outside their scrolling, so that it covers none of them however many there are; at the left,
  // so that the material overlay at the right can stand beside it, or above it where the column is too narrow.
  Control& warning = main.production.NegativeRemind.setText("有资源产量为负").look(Look::notice).fontSize(19);
  ui.notices.add(ui.row({warning}).padding(margin).at(0, 1).keepsClear().shownWith(warning));
  // What walks and speaks keeps to the meadow that the rows leave, over the picture that shows through them. The
  // notices and the pop-ups stand there too, and the rows scroll to make room for them while they show. The bubbles
  // hold their room whether one shows or not, so that the rows keep still as the creatures speak, and so that what
  // they say is seen however little of the meadow the rows would leave.
  return main.STop.height(upperHalfHeight)
      .wideHeight(0)
      .column(Column::first)
      .add({ui.image("meadow").look(Look::backdrop), ui.meadow.leftover(leastMeadow),
            ui.panel({ui.counters}).spacing(0), ui.notices.leftover().claimsRoom(), ui.speech.leftover().claimsRoom(),
            ui.popUps.leftover().claimsRoom().inFront()});
}

Control& tabBar(Main& main) {
  const auto tab = [](Button& select, std::string_view label) -> Control& {
    return select.setText(label).alsoNamed(std::string(label)).look(Look::tab).hide();
  };
  return main.WhichMenu.columns(6).spacing(6).hide().add({
      tab(main.MainSelect, "生产").show(),
      tab(main.ScienceSelect, "科学"),
      tab(main.TacticsSelect, "军事"),
      tab(main.PoliticsSelect, "政治"),
      tab(main.EngineerSelect, "工程"),
      tab(main.ReligionSelect, "宗教"),
      tab(main.ElectricSelect, "电能"),
      tab(main.MiracleSelect, "奇迹"),
      tab(main.MemorySelect, "纪念堂"),
      tab(main.OverlordSelect, "霸业"),
      tab(main.PandaemoniumSelect, "万魔殿"),
      tab(main.EpicSelect, "史诗"),
  });
}

/// It grows upwards with its text, so that the first resources stay in sight and its button stays in one place. A wide
/// window docks it in a column of its own.
Control& helpPanel(Stage& ui) {
  Help& help = ui.useHelp;
  for (Button& link : help.LinkButton) help.LinkPanel.add(link.look(Look::quiet).fontSize(22).padding(4));
  Control& close = ui.closeButton("Close", "关闭", [&help] { help.helpPanel.hide(); });
  return help.helpPanel.look(Look::sheet)
      .padding(margin)
      .at(0.5F, 1)
      .width(canvasWidth - margin)
      .docks()
      .hide()
      .add({
          ui.list({help.helpPanelTxt.fontSize(25)}).look(Look::card).width(readableWidth),
          help.LinkPanel.alsoNamed("LinkGrid").columns(4).fitsColumns(),
          ui.row({help.HelpImg.size(88, 88), help.helpPanelTxt2.look(Look::caption).stretch(),
                  close.size(120, touchSize)})
              .spacing(margin),
      });
}

Control& saferStrip(Stage& ui) {
  Help& help = ui.useHelp;
  return help.SaferRight.look(Look::card)
      .at(1, 1)
      .width(560)
      .hide()
      .add({
          help.SaferTxt.stretch(),
          ui.closeButton("Close", "×", [&help] { help.SaferRight.hide(); }).width(touchSize),
      });
}

/// A question of the start panel, framed as every box is, in front of it: only its own buttons answer, and the title
/// shows dimmed behind it. It stands high in the sky, so that the figures before the castle stay in sight below it.
Control& startQuestion(Stage& ui, Control& box, std::string_view title, Children content, Control& confirm) {
  Control& close = ui.closeButton("Close", "关闭", [&box] { box.hide(); });
  ui.floating(box.hide().add(ui.head(title, close)).add(content).add(confirm.look(Look::primary))).at(0.5F, 0.3F);
  // It goes with the start panel, whichever way the game begins.
  ui.useMain.StartPanel.onHide([&box] { box.hide(); });
  return ui.stack({box}).look(Look::scrim).modal().column(Column::whole).shownWith(box);
}

Control& oldBackupQuestion(Stage& ui) {
  Main& main = ui.useMain;
  Control& question = ui.panel().named("OldBackup");
  // On a ground of its own, as 读取较旧的存档 is: the lit door or the moon may stand behind it.
  main.OpenOldBackup.setText("读取旧版备份").width(400).onAction([&question] { question.show(); });
  return startQuestion(ui, question, "读取旧版备份",
                       {main.OldBackupMSG.setText("读取旧版备份将覆盖当前存档，是否继续？")},
                       ui.button("ContinueGame2", "读取", [&main] { main.ContinueGame2(); }));
}

/// Asked before a new game where something stands in the save's place, saying what will be moved out of its way. The
/// paths that it quotes may be long: past the window's height they scroll, and its buttons stay in sight.
Control& newGameQuestion(Stage& ui) {
  Main& main = ui.useMain;
  return startQuestion(ui, main.NewGameQuestion, "新游戏", {ui.list({main.NewGameMSG})},
                       ui.button("NewGameAnyway", "开始新游戏", [&main] { main.NewGameAnyway(); }));
}

/// Asked before a quit that would lose play, framed as every box is: the question stands in front of everything, the
/// tutorial included.
Control& quitQuestion(Stage& ui) {
  Main& main = ui.useMain;
  Control& box = ui.floating(ui.panel({
      ui.head("退出游戏", ui.closeButton("CancelQuit", "关闭", [&main] { main.QuitQuestion.hide(); })),
      main.QuitMSG,
      ui.button("QuitAnyway", "仍然退出", [&main] { main.QuitAnyway(); }).look(Look::primary),
  }));
  return main.QuitQuestion.look(Look::scrim).modal().column(Column::whole).hide().add(box.column(Column::second));
}

/// Shown while the save that quitting asked for is being written, which a slow disk can take seconds over: the game
/// stands still behind it, and nothing can be done until it closes, so it has no button.
Control& savingBox(Stage& ui) {
  Main& main = ui.useMain;
  Control& box = ui.floating(ui.panel({
      ui.text("保存中…").look(Look::title),
      ui.text("存好之后游戏就会关闭。"),
  }));
  return main.SavingBox.look(Look::scrim).modal().column(Column::whole).hide().add(box.column(Column::second));
}

/// The picture covers the whole window, keeping its figures whole; the game's name stands in the sky above them and the
/// buttons on the ground before them.
Control& startPanel(Stage& ui) {
  Main& main = ui.useMain;
  main.buttonContinue.alsoNamed("ContinueGame");
  return main.StartPanel.look(Look::backdrop)
      .modal()
      .spacing(0)
      .add({ui
                .stack({
                    main.StartTitle.setPicture("title").look(Look::backdrop),
                    ui
                        .panel({
                            ui.text("Kelvoran").look(Look::banner).align(Align::centre),
                            ui.text("从一只史莱姆开始的魔王霸业").look(Look::caption).fontSize(28).align(Align::centre),
                            ui.spacer(),
                            main.buttonNewGame.setText("新游戏").look(Look::primary).size(400, 88).onAction([&main] {
                              main.NewGame();
                            }),
                            main.buttonContinue.setText("继续游戏").look(Look::primary).size(400, 88).onAction([&main] {
                              main.ContinueGame();
                            }),
                            // On a ground of its own: wherever it lies, the moon, the door or the castle behind it
                            // would leave light letters unread. The ground is as wide as its text, up to a limit, so
                            // that a short notice leaves the slime and the goblin beside it in sight, and a long path
                            // scrolls in it, so that the buttons below stay in the window. Its place stays while
                            // there is nothing to tell, so that the buttons stand where they always have.
                            ui.panel({ui.row({ui.panel({ui.list({main.SaveMSG.align(Align::centre)})})
                                                  .look(Look::plaque)
                                                  .padding(12)
                                                  .shownWith(main.SaveMSG)})
                                          .align(Align::centre)
                                          .width(noticeWidth)}),
                            main.buttonRetry.setText("重试").look(Look::primary).size(400, 88).onAction([&main] {
                              main.RetryLoad();
                            }),
                            main.buttonOlderCopy.setText("读取较旧的存档").size(400, 88).onAction([&main] {
                              main.LoadOlderCopy();
                            }),
                            main.OpenOldBackup,
                        })
                        .padding(24)
                        .spacing(16),
                })
                .stretch()});
}

}  // namespace

void layOutMainScreen(Stage& ui) {
  Main& main = ui.useMain;
  ui.root.add({
      ui.panel({ui.header.height(headerHeight).padding(headerMargin).spacing(2 * headerMargin).column(Column::first),
                resourcePanel(ui),
                main.SBottom.stretch().padding(margin).spacing(margin).column(Column::second).add(tabBar(main))})
          .look(Look::backdrop)
          .padding(0)
          .spacing(0),
      ui.dialogs,
      // Out of sight while the tutorial speaks, so that no topic read or message shown before stands beside the
      // lesson as if it were about it; it comes back as it was when the lesson closes, and no notice is lost.
      ui.panel({ui.upperHalf({helpPanel(ui)}).docks()}).column(Column::third).hiddenWhile(ui.useTeach.TeachMenu),
      ui.boxes,
      ui.tutorial,
      startPanel(ui),
      oldBackupQuestion(ui),
      newGameQuestion(ui),
      quitQuestion(ui),
      savingBox(ui),
      // Drawn as a glow behind the rows around the button that was used.
      ui.timed(main.LvUpImage, 0.5F).setPicture("flash").at(0, 0).size(120, 120),
  });
  ui.notices.add(saferStrip(ui));
  ui.popUps.add(ui.timed(ui.useHelp.NoEnoughImg, 1).setPicture("marker").at(0.5F, 0.4F).size(160, 160).keepsClear());
}

}  // namespace kelvoran
