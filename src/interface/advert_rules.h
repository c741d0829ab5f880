#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvoran {

struct GameDate;

/// Boosts and the hunt's extras count together. The first of a day come with an advert, the rest without.
inline constexpr int advertsADay = 20;
inline constexpr int rewardsADay = 50;

enum class Allowance : std::uint8_t { advert, free, spent };

int rewardsToday(const GameDate& g);
/// How the next reward is had. Setting the clock back forfeits the free ones.
Allowance allowanceOf(const GameDate& g);

inline constexpr std::string_view boostDescription =
    "将会播放视频广告\n成功播放后的14400次生产（约2小时）\n资源获取速度2倍\n与猎杀勇者共用一天20次上限\n\n"
    "当天超过20次后可以不播放广告直接发动，最多30次，0点重置\n\n"
    "部分机型可能存在bug，时之沙重置或导入存档后会不生效，需<color='red'>手动重启游戏</color>";

/// Starts the boost afresh: what is left of the last is lost. The first of a day earns a seat in parliament.
void grantBoost(GameDate& g);

/// Whether the hero stays away until an advert has been loaded for him.
bool heroNeedsAdvert(const GameDate& g);
/// How much production the hunt's extra stands for.
int huntMinutes(const GameDate& g);
/// What the latest kill is worth.
int soulsOfKill(const GameDate& g);
/// What the latest kill has brought, and what its extra would.
std::string 猎杀勇者描述(const GameDate& g);

}  // namespace kelvoran
