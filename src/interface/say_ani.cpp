#include "interface/say_ani.h"

#include <array>
#include <string_view>

#include "core/state/game_date.h"
#include "interface/anime.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace kelvoran {
namespace {

/// The places that the bubbles take by turns, low on the meadow where the rows are fewest.
constexpr std::array<Place, 3> Way{{{0.06F, 0.76F}, {0.94F, 0.68F}, {0.5F, 0.84F}}};

constexpr auto sayings = std::to_array<std::string_view>({
    "人类从历史上获取的唯一教训，就是人类不会从历史上获取教训！",
    "历史就像无尽的华尔兹，永远是由战争、和平、变革三部曲构成",
    "你妈喊你回家吃饭！",
    "一切生灵都是魔神的子民...",
    "战争只会不断的重复悲剧和无止境的复仇",
    "人是人他妈生的，魔是魔他妈生的",
    "发动魔法卡【微笑世界】！用决斗带来笑容",
    "生存还是毁灭，这是一个值得考虑的问题",
    "魔神说要有暗，世界便有了暗",
    "人被杀了就会死！",
    "今天的风儿好喧嚣啊...",
    "不抵抗就不会死，为什么不明白！？",
    "来盘昆特牌吧！",
    "你手游日常做完了没？要爆体力了",
    "说玩影之诗不开心什么的，那一定是骗人的！",
    "未成年人类一周只允许和魔族开战3小时",
    "我们魔族这样做是为你们人类好",
    "犹豫，便会败北！",
    "暗生万物万象，万物统一于暗",
    "你为什么这么想违抗自己的命运呢？",
    "连心爱的魔物都拯救不了，我还算什么厨师",
    "光明源于黑暗，黑暗涌现光明",
    "如果放任人类不断增殖，地球便会毁灭",
    "人类的本质就是复读机",
    "保留一半的人类，这是魔族的仁慈",
    "能为魔族做出一些贡献，你们应当感恩",
    "在我干掉火影之前，我是不会死的",
    "不要把魔族的生命当儿戏！",
    "天明明是这么的蓝，前途却是一片黑暗",
    "阁下真是人中狂战士049，马中骑兵231",
    "我去买几个橘子，你就站在此地，不要走动",
    "当我们谈话的时候，伟大的魔族战士已经解放了你的家乡",
    "大丈夫，萌大奶！",
    "我要成为新世界的神！",
    "王的决斗，必须是娱乐！",
});

}  // namespace

void SayAni::update(float seconds) {
  // Somebody says something only where somebody is out to say it: not on the empty meadow of a new game, while the
  // lesson speaks.
  if (someoneIsOut(gameDate) && pause_.addThenTest(seconds)) SayAppear();
}

void SayAni::SayAppear() {
  const Place place = Way[WayNo];
  WayNo = (WayNo + 1) % Way.size();
  bubble.setText(sayings[platform.random.range(0, sayings.size())]).at(place.x, place.y).show();
}

}  // namespace kelvoran
