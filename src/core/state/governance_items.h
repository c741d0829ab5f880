#pragma once

#include <span>
#include <string_view>

#include "core/state/enum_array.h"

namespace kelvoran {

/// The policies, each with levels owned and a level in use.
enum class Policy {
  食物配给 = 1,
  伐木队,
  挖矿队,
  建材采购,
  魔石采购,
  文艺创作,
  魔石作坊,
  奴隶买卖,
  雇佣劳工,
  贵金属采购,
  圣女审判,
  开放地下城,
  饲养奇美拉,
  矮人铁匠铺,
  偷袭,
  寻找龙珠,
  弗兰肯奖委员会,
  抗人雷剧,
  激光加工,
  人类补完计划,
  次元调查队,
  新元素合成,
  强制开采,
  钻研核融术,
  钻研神圣,
  杠精研讨会,
  密码编译组,
  核废料回收,
  翻译人类文献,
  圣杯战争,
  Fami通,
  大头菜交易所,
  大促销,
  环境治理,
};
template <>
std::span<const Policy> all<Policy>();
std::string_view nameOf(Policy item);

/// The costly policies with only a few levels.
enum class PolicyExtra {
  钻研爆裂魔法 = 1,
  大型展会,
  魔庆节,
  圣母婊基金会,
  现视研,
  难民援助,
  偏远地开发,
  魔王城睡眠促进委员会,
  禁断研究室,
};
template <>
std::span<const PolicyExtra> all<PolicyExtra>();
std::string_view nameOf(PolicyExtra item);

/// The parliament's long-term bills.
enum class LongBill {
  长远规划,
  重视魔法,
  重视科研,
  重视教育,
  重视储备,
  重视贸易,
  重视教义,
  重视军事,
  重视建设,
  重视新技术,
  敬仰神明,
  工作996,
  员工福利,
  重视世界观,
  重视自主性,
  人类苦力法,
  重视扩展性,
  重视用户反馈,
  摸鱼许可,
  地狱门契约,
  女武神契约,
  超值星期五,
  魔神王契约,
  异形神契约,
};
template <>
std::span<const LongBill> all<LongBill>();
std::string_view nameOf(LongBill item);

/// The parliament's short-term bills.
enum class ShortBill {
  重视修养,
  重视调查,
  史命贵运动,
  魔女之夜,
  节约用电,
  龙珠调查,
  斥力调查,
  分析民调,
  限定卡池,
  未成年魔保护法,
  NoGameNoLife,
  互联网协议,
  采光改善,
  显卡挖矿,
  异世界大流行,
  核动力锻钢,
  评论轰炸,
  粮食进口,
  结果平等,
  对等关税,
  出口管制,
};
template <>
std::span<const ShortBill> all<ShortBill>();
std::string_view nameOf(ShortBill item);

/// The daily tasks that each earn a seat in the house.
enum class DailyTask { watchAdvert = 1, exportSave, payChakra, payBadges };

}  // namespace kelvoran
