#include "core/state/fields.h"

#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/state/game_date.h"

namespace kelvoran {
namespace {

/// How a member of the record is saved: as a single value, unless one of the cases below says otherwise.
template <class T>
struct Shape {
  static constexpr int length = 0;
  static T& at(T& value, int /*index*/) { return value; }
};

template <class T, std::size_t N>
struct Shape<std::array<T, N>> {
  static constexpr int length = N;
  static T& at(std::array<T, N>& array, int index) { return array.at(static_cast<std::size_t>(index)); }
};

template <class E, class T, std::size_t N, int first>
struct Shape<EnumArray<E, T, N, first>> {
  static constexpr int length = N;
  static T& at(EnumArray<E, T, N, first>& array, int index) {
    return array.elements.at(static_cast<std::size_t>(index));
  }
};

template <>
struct Shape<Holding> {
  static constexpr int length = 2;
  static int& at(Holding& holding, int index) { return index == 0 ? holding.owned : holding.inUse; }
};

template <>
struct Shape<Progress> {
  static constexpr int length = 2;
  static int& at(Progress& progress, int index) { return index == 0 ? progress.level : progress.invested; }
};

class FieldList {
 public:
  /// A whole member under one key.
  template <class T>
  void add(std::string_view key, T GameDate::* member, Lasts lasts = Lasts::always) {
    addComputed(key, Shape<T>::length, [member](GameDate& g, int i) { return &Shape<T>::at(g.*member, i); }, lasts);
  }

  /// A run of an array's items under one key, starting at `start`; with length 0, that item alone.
  template <class Array, class E>
  void addSlice(std::string_view key, int length, Array GameDate::* member, E start, Lasts lasts = Lasts::always) {
    addComputed(key, length, [member, start](GameDate& g, int i) { return &(g.*member)[after(start, i)]; }, lasts);
  }

  /// An array with a key for each element: `stem` and the numbers `from` to `to`.
  template <class Array>
  void addFamily(const std::string& stem, int from, int to, Array GameDate::* member, Lasts lasts = Lasts::always) {
    using Item = std::remove_reference_t<decltype(*std::declval<Array&>().begin())>;
    for (int n = from; n <= to; ++n) {
      const auto locate = [member, place = n - from](GameDate& g, int i) {
        return &Shape<Item>::at(Shape<Array>::at(g.*member, place), i);
      };
      addComputed(stem + std::to_string(n), Shape<Item>::length, locate, lasts);
    }
  }

  /// The same for a run of an array's items, starting at `start`.
  template <class Array, class E>
  void addFamily(const std::string& stem, int from, int to, Array GameDate::* member, E start,
                 Lasts lasts = Lasts::always) {
    for (int n = from; n <= to; ++n) addSlice(stem + std::to_string(n), 0, member, after(start, n - from), lasts);
  }

  /// A key whose values `locate` points out.
  template <class Locate>
  void addComputed(std::string_view key, int length, Locate locate, Lasts lasts = Lasts::always) {
    constexpr Slot sample = std::invoke_result_t<Locate, GameDate&, int>{};
    append(key, static_cast<FieldType>(sample.index()), length, lasts).locate = locate;
  }

  std::vector<Field> take() { return std::move(fields_); }

 private:
  template <class E>
  static E after(E item, int steps) {
    return static_cast<E>(number(item) + steps);
  }

  Field& append(std::string_view key, FieldType type, int length, Lasts lasts) {
    return fields_.emplace_back(
        Field{.key = std::string(key), .type = type, .length = length, .lasts = lasts, .locate = {}});
  }

  std::vector<Field> fields_;
};

/// The fourth tree is saved at the length of the others, though it has fewer items.
int* fourthTree(GameDate& g, int index) {
  constexpr int start = number(Tech::航天民用化);
  constexpr int items = number(Tech::异种族文化) - start + 1;
  if (index < items) return &g.state(static_cast<Tech>(start + index));
  return &g.spareNewScience2.at(static_cast<std::size_t>(index - items));
}

/// The keys and their order are the format of the save.
std::vector<Field> listFields() {
  FieldList list;
  for (const Resource resource : ordinaryResources()) list.addSlice(keyOf(resource), 0, &GameDate::stock, resource);
  list.addSlice(keyOf(chakra), 0, &GameDate::stock, chakra);
  list.add("mode", &GameDate::mode);
  list.add("timebug", &GameDate::timebug);
  list.add("NowTime", &GameDate::NowTime);
  list.add("Nettime", &GameDate::Nettime);
  list.add("ADDayTime", &GameDate::ADDayTime);
  list.add("NDBDayTime", &GameDate::NDBDayTime);
  list.add("KillHeroCD", &GameDate::KillHeroCD);
  list.add("DateYMD", &GameDate::DateYMD);
  list.add("SlmLevel", &GameDate::SlmLevel);
  list.add("BatLevel", &GameDate::BatLevel);
  list.add("GoblinLevel", &GameDate::GoblinLevel);
  list.add("MajoLevel", &GameDate::MajoLevel);
  list.add("WarehouseLevel", &GameDate::WarehouseLevel);
  list.add("BarracksLevel", &GameDate::BarracksLevel);
  list.add("MonkeyLevel", &GameDate::MonkeyLevel);
  list.add("TreeLevel", &GameDate::TreeLevel);
  list.add("MouseLevel", &GameDate::MouseLevel);
  list.add("MainbugLevel", &GameDate::MainbugLevel);
  list.add("ArsenalLevel", &GameDate::ArsenalLevel);
  list.add("GraveyardLevel", &GameDate::GraveyardLevel);
  list.add("GraveLevel", &GameDate::GraveLevel);
  list.add("FarmLevel", &GameDate::FarmLevel);
  list.add("LibraryLevel", &GameDate::LibraryLevel);
  list.add("DancehillLevel", &GameDate::DancehillLevel);
  list.add("LoggingcampLevel", &GameDate::LoggingcampLevel);
  list.add("QuarryLevel", &GameDate::QuarryLevel);
  list.add("CrowLevel", &GameDate::CrowLevel);
  list.add("HeadlessknightLevel", &GameDate::HeadlessknightLevel);
  list.add("PortLevel", &GameDate::PortLevel);
  list.add("LighthouseLevel", &GameDate::LighthouseLevel);
  list.add("IronoreLevel", &GameDate::IronoreLevel);
  list.add("PirateLevel", &GameDate::PirateLevel);
  list.add("BelltowerLevel", &GameDate::BelltowerLevel);
  list.add("MarketLevel", &GameDate::MarketLevel);
  list.add("DragonRavineLevel", &GameDate::DragonRavineLevel);
  list.add("TreasuryLevel", &GameDate::TreasuryLevel);
  list.add("SchoolLevel", &GameDate::SchoolLevel);
  list.add("CellLevel", &GameDate::CellLevel);
  list.add("HouseLevel", &GameDate::HouseLevel);
  list.add("WorksiteLevel", &GameDate::WorksiteLevel);
  list.add("ElDoradoLevel", &GameDate::ElDoradoLevel);
  list.add("SoultowerLevel", &GameDate::SoultowerLevel);
  list.add("SandhellLevel", &GameDate::SandhellLevel);
  list.add("PoststationLevel", &GameDate::PoststationLevel);
  list.add("PyramidLevel", &GameDate::PyramidLevel);
  list.add("ChurchLevel", &GameDate::ChurchLevel);
  list.add("UnionLevel", &GameDate::UnionLevel);
  list.add("ObservatoryLevel", &GameDate::ObservatoryLevel);
  list.add("SewerLevel", &GameDate::SewerLevel);
  list.add("ArchaeologicalLevel", &GameDate::ArchaeologicalLevel);
  list.add("AltarLevel", &GameDate::AltarLevel);
  list.add("MagicMineLevel", &GameDate::MagicMineLevel);
  list.add("DollLevel", &GameDate::DollLevel);
  list.add("VolcanicMineLevel", &GameDate::VolcanicMineLevel);
  list.add("CerberusLevel", &GameDate::CerberusLevel);
  list.add("FreezerLevel", &GameDate::FreezerLevel);
  list.add("HairymanLevel", &GameDate::HairymanLevel);
  list.add("JinjaLevel", &GameDate::JinjaLevel);
  list.add("BabelLevel", &GameDate::BabelLevel);
  list.add("BiochemistryLevel", &GameDate::BiochemistryLevel);
  list.add("FishLevel", &GameDate::FishLevel);
  list.add("BankLevel", &GameDate::BankLevel);
  list.add("EndymionLevel", &GameDate::EndymionLevel);
  list.add("OwlLevel", &GameDate::OwlLevel);
  list.add("ElectronLevel", &GameDate::ElectronLevel);
  list.add("PlasticLevel", &GameDate::PlasticLevel);
  list.add("CoalMineLevel", &GameDate::CoalMineLevel);
  list.add("MirrorLevel", &GameDate::MirrorLevel);
  list.add("OrcsLevel", &GameDate::OrcsLevel);
  list.add("TempleLevel", &GameDate::TempleLevel);
  list.add("MaAniLevel", &GameDate::MaAniLevel);
  list.add("HospitalLevel", &GameDate::HospitalLevel);
  list.add("SnakeLevel", &GameDate::SnakeLevel);
  list.add("BaseCarLevel", &GameDate::BaseCarLevel);
  list.add("ServerLevel", &GameDate::ServerLevel);
  list.add("GhostsNightLevel", &GameDate::GhostsNightLevel);
  list.add("RefugeLevel", &GameDate::RefugeLevel);
  list.add("ObeliskLevel", &GameDate::ObeliskLevel);
  list.add("WolfLevel", &GameDate::WolfLevel);
  list.add("DBaseLevel", &GameDate::DBaseLevel);
  list.add("SeabedMineLevel", &GameDate::SeabedMineLevel);
  list.add("SnacksLevel", &GameDate::SnacksLevel);
  list.add("ArenaLevel", &GameDate::ArenaLevel);
  list.add("CasinoLevel", &GameDate::CasinoLevel);
  list.add("OpticalCableLevel", &GameDate::OpticalCableLevel);
  list.add("PrinnyLevel", &GameDate::PrinnyLevel);
  list.add("NinjaLevel", &GameDate::NinjaLevel);
  list.add("BlackHeartLevel", &GameDate::BlackHeartLevel);
  list.add("MSIndustryLevel", &GameDate::MSIndustryLevel);
  list.add("EverythingLevel", &GameDate::EverythingLevel);
  list.add("GardenLevel", &GameDate::GardenLevel);
  list.add("ReincarnationLevel", &GameDate::ReincarnationLevel);
  list.add("KaijinLevel", &GameDate::KaijinLevel);
  list.add("RPGrsLevel", &GameDate::RPGrsLevel);
  list.add("ValhallaLevel", &GameDate::ValhallaLevel);
  list.add("DraskelinLevel", &GameDate::DraskelinLevel);
  list.add("EconomicZoneLevel", &GameDate::EconomicZoneLevel);
  list.add("LabyrinthLevel", &GameDate::LabyrinthLevel);
  list.add("ZergLevel", &GameDate::ZergLevel);
  list.add("PalWordLv", &GameDate::PalWordLv);
  list.add("ComputerLevel", &GameDate::ComputerLevel);
  list.add("FourKingLevel", &GameDate::FourKingLevel);
  list.add("NetLevel", &GameDate::NetLevel);
  list.add("GameConsoleLevel", &GameDate::GameConsoleLevel);
  list.add("Committee300Level", &GameDate::Committee300Level);
  list.add("NASALevel", &GameDate::NASALevel);
  list.add("GPSLevel", &GameDate::GPSLevel);
  list.add("StatueFree", &GameDate::StatueFree);
  list.add("MIBLevel", &GameDate::MIBLevel);
  list.add("NuclearLevel", &GameDate::NuclearLevel);
  list.add("TreeDiagramLevel", &GameDate::TreeDiagramLevel);
  list.add("NERVLevel", &GameDate::NERVLevel);
  list.add("SpaceStationLevel", &GameDate::SpaceStationLevel);
  list.add("Solomon72Level", &GameDate::Solomon72Level);
  list.add("SocialNetLevel", &GameDate::SocialNetLevel);
  list.add("KCLevel", &GameDate::KCLevel);
  list.add("EngineLevel", &GameDate::EngineLevel);
  list.add("ShadowsLevel", &GameDate::ShadowsLevel);
  list.add("IFieldLevel", &GameDate::IFieldLevel);
  list.add("ThiefLevel", &GameDate::ThiefLevel);
  list.add("TiluoLevel", &GameDate::TiluoLevel);
  list.add("LoveLiveLevel", &GameDate::LoveLiveLevel);
  list.add("MoonMineLevel", &GameDate::MoonMineLevel);
  list.add("BandaiLevel", &GameDate::BandaiLevel);
  list.add("novelistLevel", &GameDate::novelistLevel);
  list.add("Channel2Level", &GameDate::Channel2Level);
  list.add("StarlinkLevel", &GameDate::StarlinkLevel);
  list.add("TelescopeLevel", &GameDate::TelescopeLevel);
  list.add("NicoLevel", &GameDate::NicoLevel);
  list.add("WhiteRoomLevel", &GameDate::WhiteRoomLevel);
  list.add("DecaDenceLevel", &GameDate::DecaDenceLevel);
  list.add("NewTypeLevel", &GameDate::NewTypeLevel);
  list.add("HoloLevel", &GameDate::HoloLevel);
  list.add("ChiralLv", &GameDate::ChiralLv);
  list.add("WitchCult", &GameDate::WitchCult);
  list.add("Safer", &GameDate::Safer);
  list.add("AIPower", &GameDate::AIPower);
  list.add("DragonBall", &GameDate::DragonBall);
  list.add("DragonBallTimes", &GameDate::DragonBallTimes);
  list.add("DragonBallGuarantee", &GameDate::DragonBallGuarantee);
  list.add("DragonBallStrong", &GameDate::DragonBallStrong);
  list.add("DragonBallChakra", &GameDate::DragonBallChakra);
  list.add("DragonBallCalculate", &GameDate::DragonBallCalculate);
  list.add("DBType", &GameDate::DBType);
  list.add("NDB", &GameDate::NDB);
  list.add("DragonBallEnd", &GameDate::DragonBallEnd);
  list.add("Colony", &GameDate::Colony);
  list.add("TariffAllLv", &GameDate::TariffAllLv);
  list.add("ManaGather", &GameDate::ManaGather);
  list.add("AllFaith", &GameDate::AllFaith);
  list.add("ReligionLevel", &GameDate::ReligionLevel);
  list.add("ReligionEXP", &GameDate::ReligionEXP);
  list.add("ElectricPower", &GameDate::ElectricPower);
  list.add("Calculate", &GameDate::Calculate);
  list.add("Lv30Num", &GameDate::Lv30Num);
  list.add("COCMP", &GameDate::COCMP);
  list.add("AllFaith2", &GameDate::AllFaith2);
  list.addFamily("Science", 1, 348, &GameDate::techs, Tech::食物采集);
  list.addFamily("Science", 349, 350, &GameDate::spareScience);
  list.addSlice("ScienceEX1", 0, &GameDate::techs, Tech::神秘力量);
  list.add("CapitalismPower", &GameDate::CapitalismPower);
  list.add("TeachNum", &GameDate::TeachNum);
  list.addSlice("ScienceEX2", 0, &GameDate::techs, Tech::精神之力);
  list.addSlice("ScienceEX3", 0, &GameDate::techs, Tech::地区政府);
  list.add("Work996", &GameDate::Work996);
  list.add("WorkOver", &GameDate::WorkOver);
  list.addSlice("NewScience", 100, &GameDate::techs, Tech::次元调查);
  list.addSlice("NewScience1", 100, &GameDate::techs, Tech::职业介绍所);
  list.addComputed("NewScience2", 100, fourthTree);
  list.addFamily("Tactics", 1, 28, &GameDate::techs, Tech::魔王城夺还);
  list.addSlice("TacticsEX1", 0, &GameDate::techs, Tech::使用时之沙);
  list.addFamily("Politics", 1, 34, &GameDate::Politics);
  list.addFamily("PoliticsEX", 1, 9, &GameDate::PoliticsEX);
  list.addFamily("GetElectric", 1, 13, &GameDate::GetElectric);
  list.addFamily("UseElectric", 1, 22, &GameDate::UseElectric);
  list.addFamily("Engineer", 1, 19, &GameDate::Engineer);
  list.add("EngineerEX1", &GameDate::EngineerEX1);
  list.add("EngineerEX2", &GameDate::EngineerEX2);
  list.add("EngineerEX3", &GameDate::EngineerEX3);
  list.add("EngineerEx3Auto", &GameDate::EngineerEx3Auto);
  list.add("EngineerAuto", &GameDate::EngineerAuto);
  list.add("Invasion", &GameDate::Invasion);
  list.add("InvasionPower", &GameDate::InvasionPower);
  list.add("VSNo", &GameDate::VSNo);
  list.add("VSAuto", &GameDate::VSAuto);
  list.add("VSPower", &GameDate::VSPower);
  list.add("VSCulture", &GameDate::VSCulture);
  list.add("VStruth", &GameDate::VStruth);
  list.add("VStruthAll", &GameDate::VStruthAll);
  list.add("VS17", &GameDate::VS17);
  list.add("Poetry", &GameDate::Poetry);
  list.add("ThreeChanges", &GameDate::ThreeChanges);
  list.add("ThreeChangesR", &GameDate::ThreeChangesR);
  list.add("InvasionAuto", &GameDate::InvasionAuto);
  list.add("EngineerAutoSet", &GameDate::EngineerAutoSet);
  list.add("MiracleAutoSet", &GameDate::MiracleAutoSet);
  list.addFamily("MiracleA", 1, 20, &GameDate::MiracleA);
  list.addFamily("MiracleB", 1, 28, &GameDate::artefacts, Artefact::世界树之杖);
  list.add("MiracleB28Times", &GameDate::MiracleB28Times);
  list.addFamily("MiracleB", 29, 39, &GameDate::artefacts, Artefact::石假面);
  list.add("MiracleB40", &GameDate::MiracleB40);
  list.addSlice("MiracleB4X", 10, &GameDate::artefacts, Artefact::朗基奴斯枪);
  list.add("MiracleAuto", &GameDate::MiracleAuto);
  list.add("MiracleAuto2", &GameDate::MiracleAuto2);
  list.add("Memory", &GameDate::Memory);
  list.add("Memory2", &GameDate::Memory2);
  list.add("End", &GameDate::End);
  list.addFamily("Exp", 1, 18, &GameDate::perks);
  list.addFamily("ExpDB", 1, 12, &GameDate::ExpDB);
  list.add("SExpLv", &GameDate::SExpLv);
  list.add("GetPowerTimes", &GameDate::GetPowerTimes);
  list.add("GetPowerTimesRound", &GameDate::GetPowerTimesRound);
  list.add("GameTime", &GameDate::GameTime);
  list.add("RoundTime", &GameDate::RoundTime);
  list.add("CapitalismTimes", &GameDate::CapitalismTimes);
  list.add("RoundCapitalismTimes", &GameDate::RoundCapitalismTimes);
  list.add("PlayRound", &GameDate::PlayRound);
  list.add("Exp", &GameDate::Exp);
  list.add("SExp", &GameDate::SExp);
  list.add("MaCode", &GameDate::MaCode);
  list.add("KillHero", &GameDate::KillHero);
  list.add("chakraBuff1", &GameDate::chakraBuff1);
  list.add("chakraBuff2", &GameDate::chakraBuff2);
  list.add("chakraBuff3", &GameDate::chakraBuff3);
  list.add("Extension", &GameDate::Extension);
  list.add("ExtensionEX", &GameDate::ExtensionEX);
  list.add("AutoLvup", &GameDate::AutoLvup);
  list.add("AutoLvupE", &GameDate::AutoLvupE);
  list.add("AutoLvupP", &GameDate::AutoLvupP);
  list.add("AutoLvupT", &GameDate::AutoLvupT);
  list.add("MaTempleLv", &GameDate::MaTempleLv);
  list.add("MaTempleHighLv", &GameDate::MaTempleHighLv);
  list.add("ParliamentLvLong", &GameDate::ParliamentLvLong);
  list.add("ParliamentLvShort", &GameDate::ParliamentLvShort);
  list.add("MP", &GameDate::MP);
  list.add("EpicAMaxLv", &GameDate::EpicAMaxLv);
  list.add("EpicAUseLv", &GameDate::EpicAUseLv);
  list.add("EpicANum", &GameDate::EpicANum);
  list.add("EpicARate", &GameDate::EpicARate);
  list.add("EpicBLv", &GameDate::EpicBLv);
  list.add("SitennouLv", &GameDate::SitennouLv);
  list.add("SitennouExp", &GameDate::SitennouExp);
  list.add("SitennouSkill", &GameDate::SitennouSkill);
  list.add("Challenge", &GameDate::Challenge);
  list.add("ChallengeFinish", &GameDate::ChallengeFinish);
  list.add("ArcanaLv", &GameDate::ArcanaLv);
  list.add("ElectionTimes", &GameDate::ElectionTimes);
  list.add("KnifeLv", &GameDate::KnifeLv);
  list.add("KnifeData", &GameDate::KnifeData);
  list.add("SoundV", &GameDate::SoundV);
  list.add("Set1", &GameDate::Set1);
  list.add("Set2", &GameDate::Set2);
  list.add("Set3", &GameDate::Set3);
  list.add("Set4", &GameDate::Set4);
  list.add("Set5", &GameDate::Set5);
  list.add("Set6", &GameDate::Set6);
  list.add("Set7", &GameDate::Set7);
  list.add("Set8", &GameDate::Set8);
  list.add("Set11", &GameDate::Set11);
  list.add("Set13", &GameDate::Set13);
  list.add("Set14", &GameDate::Set14);
  list.add("NewsRead", &GameDate::NewsRead);
  list.add("Set9", &GameDate::Set9);
  list.add("Set10", &GameDate::Set10);
  list.add("Set12", &GameDate::Set12);
  list.add("GameVer", &GameDate::GameVer);
  list.add("ADCD", &GameDate::ADCD);
  list.add("ADAllow", &GameDate::ADAllow);
  return list.take();
}

}  // namespace

ConstSlot Field::element(const GameDate& g, int index) const {
  // Locating a value writes nothing, and the pointer is const again before anyone sees it.
  return std::visit([](const auto* value) { return ConstSlot(value); }, locate(const_cast<GameDate&>(g), index));
}

std::span<const Field> fields() {
  static const std::vector<Field> list = listFields();
  return list;
}

const Field* findField(std::string_view key) {
  static const auto byKey = [] {
    std::unordered_map<std::string_view, const Field*> map;
    for (const Field& field : fields()) map.emplace(field.key, &field);
    return map;
  }();
  const auto found = byKey.find(key);
  return found == byKey.end() ? nullptr : found->second;
}

}  // namespace kelvoran
