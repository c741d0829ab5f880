/*
 * Turns the material recipes into help topics. Each topic takes its name, research, price and
 * resource from the recipe data, and only the closing description is written here. The text is
 * composed once, when the table is built, because a recipe is looked up by material alone and no
 * game date is involved.
 */
#include "governance/materials.h"
#include "core/state/game_date.h"
#include "core/state/numbers.h"
#include "help/help.h"
#include "help/topics/topics.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

// The research clause is added only when the recipe has one, and research is dereferenced only in
// that branch. The description comes last, directly after a comma, so it should start as a
// continuation of the sentence.
std::string recipeText(Material id, std::string_view description) {
  const Recipe& recipe = recipeOf(id);
  return cat("需要", recipe.research ? cat("研发", nameOf(*recipe.research), "才能制作，花费") : "",
             ShowNum(recipe.unitCost), nameOf(recipe.resource), "制作，", description);
}

// Covers the materials that need nothing beyond a name, a text and an optional extra line. SSR卡片
// is written out in the table instead because it also needs an onOpen action.
Topic material(Material id, std::string_view description, const char* secondLine = "") {
  return {.name = cat(nameOf(id), "help"), .text = recipeText(id, description), .secondLine = secondLine};
}

}  // namespace

Topics materialTopics() {
  return {
      material(Material::千年古木, "拥有特殊能量的木材，可以用于制造奇迹宝具"),
      material(Material::水晶球, "浓缩了智慧的球体，可以用于制造奇迹宝具"),
      material(Material::金刚砂, "罕见的坚硬物质制成的研磨剂，可以用于制造奇迹宝具"),
      material(Material::禁书目录, "包含了大量危险知识的书籍，可以用于制造奇迹宝具"),
      material(Material::勇气旗帜, "号令魔物大军的战旗，可以用于制造奇迹宝具"),
      material(Material::暗黑物质, "浓缩魔力的高能量物质，可以用于制造奇迹宝具"),
      material(Material::大马士革钢, "通过秘密工艺打造的高强度金属，可以用于制造奇迹宝具"),
      material(Material::贤者之石, "炼金术的终极产物，可以用于制造奇迹宝具"),
      material(Material::绯绯色金, "散发着神秘光芒的迷之金属，可以用于制造奇迹宝具"),
      material(Material::芯片, "处理数据的核心，可以用于开发高科技产品"),
      material(Material::精炼油, "经过复杂加工的燃料，可用于高级生产"),
      material(Material::兵粮丸, "方便保存的行军食品，可用于高级生产"),
      material(Material::殉葬品, "墓地中埋葬的宝物，可用于高级生产"),
      material(Material::奥利哈康, "蕴含魔力的奇异金属，可用于高级生产"),
      material(Material::未元物质, "超越常识，无法解释的物质，可用于高级生产"),
      {.name = "SSR卡片help",
       .text = recipeText(Material::SSR卡片, "氪金换来的十分稀有的卡片，可用于高级生产"),
       .onOpen = [](Help& help) { help.NetGame.show(); }},
      material(Material::锎, "念作kāi，主要依靠魔工合成的稀有放射性物质，可用于高级生产"),
      material(Material::小徽章, "不知道什么机构发行的徽章，经常在角落里被发现，有爱好者喜欢收集，可用于高级生产"),
      material(Material::混沌体, "拥有高能量的危险物质，可用于高级生产"),
      material(Material::悖论命题, "看似矛盾的论点，促使科学进步来解释问题，可用于高级生产", "是先有龙还是先有龙蛋？"),
  };
}

}  // namespace kelvoran
