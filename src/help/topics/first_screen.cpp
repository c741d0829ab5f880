/*
 * Supplies the help topics of the first screen. Texts that depend on progress are functions of the
 * game state, so their figures and hints follow the state they are given; the rest are constant
 * strings.
 */
#include "core/economy/tap_gain.h"
#include "core/state/game_date.h"
#include "help/topics/topics.h"
#include "platform/text.h"
#include "research/penalties.h"

namespace kelvoran {
namespace {

std::string tapEffect(const GameDate& g) {
  constexpr std::string_view alsoOnCounters = "，如果设置中相应选项打开，点击屏幕上半部分资源界面也能有同样效果";
  const TapGain tap = tapGain(g);
  // Ticks take precedence: once a tap grants seconds of production, its points aren't mentioned.
  if (tap.ticks > 0) {
    return cat("获得", tap.ticks,
               "秒的生产（对查克拉和部分资源无效），每0.2秒只能发动一次（资本主义之力buff时为0.1秒）", alsoOnCounters);
  }
  if (tap.science == 0) return cat("每次点击+", tap.points, "魔力+", tap.points, "战力", alsoOnCounters);
  // Leaves out the hint about the counters once 铁制武器 is done, but a culture gain brings it back.
  const bool brief = g.done(Tech::铁制武器) && tap.culture == 0;
  return cat("每次点击+", tap.points, "魔力、战力和科学", when(tap.culture > 0, ",+", tap.culture, "文化"),
             when(!brief, alsoOnCounters));
}

std::string gatheringText(const GameDate& g) {
  // Added after the usual effect, which is still described while tapping is forbidden.
  return tapEffect(g) + when(tappingForbidden(g), "由于挑战组件.工作你就输了的效果，积蓄力量不产生效果");
}

std::string madantText(const GameDate& g) {
  // Decides both the rate told and the hint: 300魔力 is described as 100战力 before, 300 after, when
  // the unlocking hint also goes.
  const bool mastered = g.done(Tech::爆裂的精髓);
  return cat("一种秘传的究极咒文，消耗全部的魔力，", mastered ? "转化为等量的战力" : "每消耗3魔力，转化为1战力",
             "，即使战力已达到上限，依然会消耗全部魔力",
             when(!mastered, "，如果消耗魔力100万以上，可以解锁科技.爆裂的精髓"));
}

std::string overtimeText(const GameDate& g) {
  return cat(
      "仅在资本主义之力状态时有效，积蓄力量无效，但是资源获取速度变为0.33秒一次，这个效果离线也有效，可以手动开启和关闭",
      when(g.done(Tech::劳动保障法), "\n目前过度加班时长为", overworkedHours(g), "小时"));
}

}  // namespace

Topics firstScreenTopics() {
  // 14400 productions in about 2 hours means one every half second, the doubled pace.
  return {
      {.name = "积蓄力量help", .text = gatheringText},
      {.name = "玛丹特help", .text = madantText},
      {.name = "资本主义之力help",
       .text = "观看广告，召来神秘的力量，使之后的14400次生产（约2小时）资源获取速度2倍，并且期间不会触发力量失控\n\n"
               "如果广告会自动打开微信/美团等软件，可以修改该软件的权限（注意是关微信/美团的权限，不是关本游戏的）\n"
               "手机设置-应用和通知-应用管理-找到相关软件-默认打开-在应用中打开支持的链接，设置为不允许"},
      {.name = "隐藏满级help",
       .text = "当该项设置为ON时，存在等级上限的设施满级的，将会不显示\n"
               "当该项设置为ALL时，无等级上限设施在资源上限不足以升级的情况下，也会隐藏\n"
               "自主建设页面也会沿用这项设置"},
      {.name = "加班help", .text = overtimeText, .secondLine = "震惊！魔王关游戏后，竟然要其他魔族加班！？"},
      {.name = "精神修炼help", .text = "消耗查克拉，提升整体强度，强化的内容不会在使用时之沙后重置"},
      {.name = "局势分析help", .text = "可以查看部分资源的明细，种类会随游戏进度增加"},
  };
}

}  // namespace kelvoran
