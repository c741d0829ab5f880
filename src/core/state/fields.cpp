/*
 * Builds the table that leads from each key of the save to its values in a GameDate. listFields
 * describes the record key by key to a FieldList, whose adding methods all end in addComputed,
 * which stores a locator and works out the value type from the pointer it returns. fields() builds
 * the list once and keeps it, and findField() indexes that same list by key. The table holds no
 * pointers into a record: a locator is run on whichever GameDate the caller passes, so one table
 * serves them all.
 */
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
  // Zero marks a lone value, for which Field::count() still gives 1; the index can then only be 0,
  // so at() ignores it.
  static constexpr int length = 0;
  static T& at(T& value, int /*index*/) { return value; }
};

// Partial specialisations win over the general Shape, so an array member becomes one key with N
// values without its caller saying so.
template <class T, std::size_t N>
struct Shape<std::array<T, N>> {
  static constexpr int length = N;
  // The checked at() throws std::out_of_range for a bad index instead of handing out a pointer
  // past the array.
  static T& at(std::array<T, N>& array, int index) { return array.at(static_cast<std::size_t>(index)); }
};

// Needed beside the std::array case because EnumArray is a type of its own; without it such a
// member would count as a single value, and its pointer would match no alternative of Slot.
template <class E, class T, std::size_t N, int first>
struct Shape<EnumArray<E, T, N, first>> {
  static constexpr int length = N;
  static T& at(EnumArray<E, T, N, first>& array, int index) {
    // Goes to the elements directly, since the index counts from 0 whatever number the first item
    // has. For MiracleA, where `first` is 1, index 0 is the material numbered 1. This way is also
    // bounds-checked, which EnumArray's own operator[] is not.
    return array.elements.at(static_cast<std::size_t>(index));
  }
};

// Saved as a pair, owned before inUse. Swapping the two would make existing saves load each number
// into the other's place.
template <>
struct Shape<Holding> {
  static constexpr int length = 2;
  // Any index other than 0 gives the second number, so the caller must stay below count().
  static int& at(Holding& holding, int index) { return index == 0 ? holding.owned : holding.inUse; }
};

// Also a pair, level before invested, with the same tie to the order in existing saves.
template <>
struct Shape<Progress> {
  static constexpr int length = 2;
  static int& at(Progress& progress, int index) { return index == 0 ? progress.level : progress.invested; }
};

// Collects the fields in the order of the calls, which becomes the order of the save. Each method
// turns its arguments into a key, a length and a locator; take() ends the collecting.
class FieldList {
 public:
  /// A whole member under one key.
  template <class T>
  void add(std::string_view key, T GameDate::* member, Lasts lasts = Lasts::always) {
    // The locator captures only the member pointer, and the record arrives with each call. Its
    // return type, T* or a pointer to the element type, later decides the FieldType.
    addComputed(key, Shape<T>::length, [member](GameDate& g, int i) { return &Shape<T>::at(g.*member, i); }, lasts);
  }

  /// A run of an array's items under one key, starting at `start`; with length 0, that item alone.
  template <class Array, class E>
  void addSlice(std::string_view key, int length, Array GameDate::* member, E start, Lasts lasts = Lasts::always) {
    // The item is found by stepping from `start`, through the unchecked operator[], so `start`
    // plus `length` must stay inside the array. MiracleB4X starts at artefact 40 with length 10:
    // index 9 gives number 49, which is element 48, the last of 49.
    addComputed(key, length, [member, start](GameDate& g, int i) { return &(g.*member)[after(start, i)]; }, lasts);
  }

  /// An array with a key for each element: `stem` and the numbers `from` to `to`.
  template <class Array>
  void addFamily(const std::string& stem, int from, int to, Array GameDate::* member, Lasts lasts = Lasts::always) {
    using Item = std::remove_reference_t<decltype(*std::declval<Array&>().begin())>;
    // Both ends are included, and a `from` above `to` adds nothing. The numbers only form the
    // keys; places in the array count from 0 at `from`.
    for (int n = from; n <= to; ++n) {
      // Two steps: the outer Shape picks the element, the inner one a value within it. For key
      // Politics2, place is 1, and index 1 gives the inUse of the second policy. The place is
      // captured by value because the loop variable is gone when the locator runs.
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
    // Each key is a slice of length 0, so it holds a single value. For Tactics5, n - from is 4,
    // and the key leads to the item four after `start`.
    for (int n = from; n <= to; ++n) addSlice(stem + std::to_string(n), 0, member, after(start, n - from), lasts);
  }

  /// A key whose values `locate` points out.
  template <class Locate>
  void addComputed(std::string_view key, int length, Locate locate, Lasts lasts = Lasts::always) {
    // A null pointer of the locator's return type, made only to see which alternative of Slot it
    // selects. An int* gives index 0 and so FieldType::int32, a bool* gives 3 and so flag. This
    // works only while FieldType keeps the order of Slot's alternatives; a pointer type outside
    // Slot does not compile.
    constexpr Slot sample = std::invoke_result_t<Locate, GameDate&, int>{};
    // The reference from append is used at once, as the next append may move the fields elsewhere.
    append(key, static_cast<FieldType>(sample.index()), length, lasts).locate = locate;
  }

  // Moves the list out and leaves this one empty, so it has to be the last call.
  std::vector<Field> take() { return std::move(fields_); }

 private:
  template <class E>
  static E after(E item, int steps) {
    // May give a number that belongs to no item, such as artefact 48. That is a legal value of the
    // enum and still reaches the spare elements of the array.
    return static_cast<E>(number(item) + steps);
  }

  Field& append(std::string_view key, FieldType type, int length, Lasts lasts) {
    // The key is copied, so callers may pass a temporary such as a stem joined to a number. The
    // locator is left empty here, and addComputed fills it in.
    return fields_.emplace_back(
        Field{.key = std::string(key), .type = type, .length = length, .lasts = lasts, .locate = {}});
  }

  std::vector<Field> fields_;
};

/// The fourth tree is saved at the length of the others, though it has fewer items.
int* fourthTree(GameDate& g, int index) {
  // Counts the items from the first and last of the tree, so both names must remain its ends.
  constexpr int start = number(Tech::航天民用化);
  constexpr int items = number(Tech::异种族文化) - start + 1;
  // Real items come first, then the spares. The 72 spares complete the saved 100 values exactly
  // when the tree has 28 items: index 27 is then the last item, 28 is spare 0 and 99 is spare 71.
  // A change in the number of items needs a matching change in the size of spareNewScience2; with
  // fewer items, at() would throw on the highest indices.
  if (index < items) return &g.state(static_cast<Tech>(start + index));
  return &g.spareNewScience2.at(static_cast<std::size_t>(index - items));
}

/// The keys and their order are the format of the save.
std::vector<Field> listFields() {
  // A call without a Lasts argument makes a field that outlasts the round, so leaving it out by
  // mistake carries the value into the next round.
  FieldList list;
  for (const Resource resource : ordinaryResources()) {
    list.addSlice(keyOf(resource), 0, &GameDate::stock, resource, Lasts::round);
  }
  // Chakra lies in the same array as the ordinary resources but outlasts the round. Lasts belongs
  // to a key and not to a member, which is why the stock is listed item by item.
  list.addSlice(keyOf(chakra), 0, &GameDate::stock, chakra);
  list.add("mode", &GameDate::mode, Lasts::round);
  list.add("timebug", &GameDate::timebug, Lasts::round);
  // The type follows from the member: this one is saved as int64, DateYMD as text and GameVer as
  // real, with nothing to state here.
  list.add("NowTime", &GameDate::NowTime);
  list.add("Nettime", &GameDate::Nettime);
  list.add("ADDayTime", &GameDate::ADDayTime);
  list.add("NDBDayTime", &GameDate::NDBDayTime);
  list.add("KillHeroCD", &GameDate::KillHeroCD);
  list.add("DateYMD", &GameDate::DateYMD);
  // The level keys follow the save's order, not that of Building: FarmLevel stands between
  // GraveLevel and LibraryLevel. Their new-game values differ, so a new round puts SlmLevel back
  // to -1 but WarehouseLevel to 0.
  list.add("SlmLevel", &GameDate::SlmLevel, Lasts::round);
  list.add("BatLevel", &GameDate::BatLevel, Lasts::round);
  list.add("GoblinLevel", &GameDate::GoblinLevel, Lasts::round);
  list.add("MajoLevel", &GameDate::MajoLevel, Lasts::round);
  list.add("WarehouseLevel", &GameDate::WarehouseLevel, Lasts::round);
  list.add("BarracksLevel", &GameDate::BarracksLevel, Lasts::round);
  list.add("MonkeyLevel", &GameDate::MonkeyLevel, Lasts::round);
  list.add("TreeLevel", &GameDate::TreeLevel, Lasts::round);
  list.add("MouseLevel", &GameDate::MouseLevel, Lasts::round);
  list.add("MainbugLevel", &GameDate::MainbugLevel, Lasts::round);
  list.add("ArsenalLevel", &GameDate::ArsenalLevel, Lasts::round);
  list.add("GraveyardLevel", &GameDate::GraveyardLevel, Lasts::round);
  list.add("GraveLevel", &GameDate::GraveLevel, Lasts::round);
  list.add("FarmLevel", &GameDate::FarmLevel, Lasts::round);
  list.add("LibraryLevel", &GameDate::LibraryLevel, Lasts::round);
  list.add("DancehillLevel", &GameDate::DancehillLevel, Lasts::round);
  list.add("LoggingcampLevel", &GameDate::LoggingcampLevel, Lasts::round);
  list.add("QuarryLevel", &GameDate::QuarryLevel, Lasts::round);
  list.add("CrowLevel", &GameDate::CrowLevel, Lasts::round);
  list.add("HeadlessknightLevel", &GameDate::HeadlessknightLevel, Lasts::round);
  list.add("PortLevel", &GameDate::PortLevel, Lasts::round);
  list.add("LighthouseLevel", &GameDate::LighthouseLevel, Lasts::round);
  list.add("IronoreLevel", &GameDate::IronoreLevel, Lasts::round);
  list.add("PirateLevel", &GameDate::PirateLevel, Lasts::round);
  list.add("BelltowerLevel", &GameDate::BelltowerLevel, Lasts::round);
  list.add("MarketLevel", &GameDate::MarketLevel, Lasts::round);
  list.add("DragonRavineLevel", &GameDate::DragonRavineLevel, Lasts::round);
  list.add("TreasuryLevel", &GameDate::TreasuryLevel, Lasts::round);
  list.add("SchoolLevel", &GameDate::SchoolLevel, Lasts::round);
  list.add("CellLevel", &GameDate::CellLevel, Lasts::round);
  list.add("HouseLevel", &GameDate::HouseLevel, Lasts::round);
  list.add("WorksiteLevel", &GameDate::WorksiteLevel, Lasts::round);
  list.add("ElDoradoLevel", &GameDate::ElDoradoLevel, Lasts::round);
  list.add("SoultowerLevel", &GameDate::SoultowerLevel, Lasts::round);
  list.add("SandhellLevel", &GameDate::SandhellLevel, Lasts::round);
  list.add("PoststationLevel", &GameDate::PoststationLevel, Lasts::round);
  list.add("PyramidLevel", &GameDate::PyramidLevel, Lasts::round);
  list.add("ChurchLevel", &GameDate::ChurchLevel, Lasts::round);
  list.add("UnionLevel", &GameDate::UnionLevel, Lasts::round);
  list.add("ObservatoryLevel", &GameDate::ObservatoryLevel, Lasts::round);
  list.add("SewerLevel", &GameDate::SewerLevel, Lasts::round);
  list.add("ArchaeologicalLevel", &GameDate::ArchaeologicalLevel, Lasts::round);
  list.add("AltarLevel", &GameDate::AltarLevel, Lasts::round);
  list.add("MagicMineLevel", &GameDate::MagicMineLevel, Lasts::round);
  list.add("DollLevel", &GameDate::DollLevel, Lasts::round);
  list.add("VolcanicMineLevel", &GameDate::VolcanicMineLevel, Lasts::round);
  list.add("CerberusLevel", &GameDate::CerberusLevel, Lasts::round);
  list.add("FreezerLevel", &GameDate::FreezerLevel, Lasts::round);
  list.add("HairymanLevel", &GameDate::HairymanLevel, Lasts::round);
  list.add("JinjaLevel", &GameDate::JinjaLevel, Lasts::round);
  list.add("BabelLevel", &GameDate::BabelLevel, Lasts::round);
  list.add("BiochemistryLevel", &GameDate::BiochemistryLevel, Lasts::round);
  list.add("FishLevel", &GameDate::FishLevel, Lasts::round);
  list.add("BankLevel", &GameDate::BankLevel, Lasts::round);
  list.add("EndymionLevel", &GameDate::EndymionLevel, Lasts::round);
  list.add("OwlLevel", &GameDate::OwlLevel, Lasts::round);
  list.add("ElectronLevel", &GameDate::ElectronLevel, Lasts::round);
  list.add("PlasticLevel", &GameDate::PlasticLevel, Lasts::round);
  list.add("CoalMineLevel", &GameDate::CoalMineLevel, Lasts::round);
  list.add("MirrorLevel", &GameDate::MirrorLevel, Lasts::round);
  list.add("OrcsLevel", &GameDate::OrcsLevel, Lasts::round);
  list.add("TempleLevel", &GameDate::TempleLevel, Lasts::round);
  list.add("MaAniLevel", &GameDate::MaAniLevel, Lasts::round);
  list.add("HospitalLevel", &GameDate::HospitalLevel, Lasts::round);
  list.add("SnakeLevel", &GameDate::SnakeLevel, Lasts::round);
  list.add("BaseCarLevel", &GameDate::BaseCarLevel, Lasts::round);
  list.add("ServerLevel", &GameDate::ServerLevel, Lasts::round);
  list.add("GhostsNightLevel", &GameDate::GhostsNightLevel, Lasts::round);
  list.add("RefugeLevel", &GameDate::RefugeLevel, Lasts::round);
  list.add("ObeliskLevel", &GameDate::ObeliskLevel, Lasts::round);
  list.add("WolfLevel", &GameDate::WolfLevel, Lasts::round);
  list.add("DBaseLevel", &GameDate::DBaseLevel, Lasts::round);
  list.add("SeabedMineLevel", &GameDate::SeabedMineLevel, Lasts::round);
  list.add("SnacksLevel", &GameDate::SnacksLevel, Lasts::round);
  list.add("ArenaLevel", &GameDate::ArenaLevel, Lasts::round);
  list.add("CasinoLevel", &GameDate::CasinoLevel, Lasts::round);
  list.add("OpticalCableLevel", &GameDate::OpticalCableLevel, Lasts::round);
  list.add("PrinnyLevel", &GameDate::PrinnyLevel, Lasts::round);
  list.add("NinjaLevel", &GameDate::NinjaLevel, Lasts::round);
  list.add("BlackHeartLevel", &GameDate::BlackHeartLevel, Lasts::round);
  list.add("MSIndustryLevel", &GameDate::MSIndustryLevel, Lasts::round);
  list.add("EverythingLevel", &GameDate::EverythingLevel, Lasts::round);
  list.add("GardenLevel", &GameDate::GardenLevel, Lasts::round);
  list.add("ReincarnationLevel", &GameDate::ReincarnationLevel, Lasts::round);
  list.add("KaijinLevel", &GameDate::KaijinLevel, Lasts::round);
  list.add("RPGrsLevel", &GameDate::RPGrsLevel, Lasts::round);
  list.add("ValhallaLevel", &GameDate::ValhallaLevel, Lasts::round);
  list.add("DraskelinLevel", &GameDate::DraskelinLevel, Lasts::round);
  list.add("EconomicZoneLevel", &GameDate::EconomicZoneLevel, Lasts::round);
  list.add("LabyrinthLevel", &GameDate::LabyrinthLevel, Lasts::round);
  list.add("ZergLevel", &GameDate::ZergLevel, Lasts::round);
  list.add("PalWordLv", &GameDate::PalWordLv, Lasts::round);
  list.add("ComputerLevel", &GameDate::ComputerLevel, Lasts::round);
  list.add("FourKingLevel", &GameDate::FourKingLevel, Lasts::round);
  list.add("NetLevel", &GameDate::NetLevel, Lasts::round);
  list.add("GameConsoleLevel", &GameDate::GameConsoleLevel, Lasts::round);
  list.add("Committee300Level", &GameDate::Committee300Level, Lasts::round);
  list.add("NASALevel", &GameDate::NASALevel, Lasts::round);
  list.add("GPSLevel", &GameDate::GPSLevel, Lasts::round);
  list.add("StatueFree", &GameDate::StatueFree, Lasts::round);
  list.add("MIBLevel", &GameDate::MIBLevel, Lasts::round);
  list.add("NuclearLevel", &GameDate::NuclearLevel, Lasts::round);
  list.add("TreeDiagramLevel", &GameDate::TreeDiagramLevel, Lasts::round);
  list.add("NERVLevel", &GameDate::NERVLevel, Lasts::round);
  list.add("SpaceStationLevel", &GameDate::SpaceStationLevel, Lasts::round);
  list.add("Solomon72Level", &GameDate::Solomon72Level, Lasts::round);
  list.add("SocialNetLevel", &GameDate::SocialNetLevel, Lasts::round);
  list.add("KCLevel", &GameDate::KCLevel, Lasts::round);
  list.add("EngineLevel", &GameDate::EngineLevel, Lasts::round);
  list.add("ShadowsLevel", &GameDate::ShadowsLevel, Lasts::round);
  list.add("IFieldLevel", &GameDate::IFieldLevel, Lasts::round);
  list.add("ThiefLevel", &GameDate::ThiefLevel, Lasts::round);
  list.add("TiluoLevel", &GameDate::TiluoLevel, Lasts::round);
  list.add("LoveLiveLevel", &GameDate::LoveLiveLevel, Lasts::round);
  list.add("MoonMineLevel", &GameDate::MoonMineLevel, Lasts::round);
  list.add("BandaiLevel", &GameDate::BandaiLevel, Lasts::round);
  list.add("novelistLevel", &GameDate::novelistLevel, Lasts::round);
  list.add("Channel2Level", &GameDate::Channel2Level, Lasts::round);
  list.add("StarlinkLevel", &GameDate::StarlinkLevel, Lasts::round);
  list.add("TelescopeLevel", &GameDate::TelescopeLevel, Lasts::round);
  list.add("NicoLevel", &GameDate::NicoLevel, Lasts::round);
  list.add("WhiteRoomLevel", &GameDate::WhiteRoomLevel, Lasts::round);
  list.add("DecaDenceLevel", &GameDate::DecaDenceLevel, Lasts::round);
  list.add("NewTypeLevel", &GameDate::NewTypeLevel, Lasts::round);
  list.add("HoloLevel", &GameDate::HoloLevel, Lasts::round);
  list.add("ChiralLv", &GameDate::ChiralLv, Lasts::round);
  list.add("WitchCult", &GameDate::WitchCult, Lasts::round);
  list.add("Safer", &GameDate::Safer, Lasts::round);
  list.add("AIPower", &GameDate::AIPower, Lasts::round);
  // The dragon ball fields from here to DragonBallEnd outlast the round, both the balls held and
  // the counts of wishes.
  list.add("DragonBall", &GameDate::DragonBall);
  list.add("DragonBallTimes", &GameDate::DragonBallTimes);
  list.add("DragonBallGuarantee", &GameDate::DragonBallGuarantee);
  list.add("DragonBallStrong", &GameDate::DragonBallStrong);
  list.add("DragonBallChakra", &GameDate::DragonBallChakra);
  list.add("DragonBallCalculate", &GameDate::DragonBallCalculate);
  list.add("DBType", &GameDate::DBType);
  list.add("NDB", &GameDate::NDB);
  list.add("DragonBallEnd", &GameDate::DragonBallEnd);
  list.add("Colony", &GameDate::Colony, Lasts::round);
  list.add("TariffAllLv", &GameDate::TariffAllLv, Lasts::round);
  list.add("ManaGather", &GameDate::ManaGather, Lasts::round);
  // One pool in two parts with AllFaith2, so both must have the same Lasts; the level and
  // experience of the religion start afresh each round.
  list.add("AllFaith", &GameDate::AllFaith);
  list.add("ReligionLevel", &GameDate::ReligionLevel, Lasts::round);
  list.add("ReligionEXP", &GameDate::ReligionEXP, Lasts::round);
  list.add("ElectricPower", &GameDate::ElectricPower, Lasts::round);
  list.add("Calculate", &GameDate::Calculate, Lasts::round);
  list.add("Lv30Num", &GameDate::Lv30Num, Lasts::round);
  list.add("COCMP", &GameDate::COCMP, Lasts::round);
  list.add("AllFaith2", &GameDate::AllFaith2);
  // Science1 is the item 食物采集 and Science348 the one 347 numbers after it, so the order of Tech in
  // this stretch is part of the save format.
  list.addFamily("Science", 1, 348, &GameDate::techs, Tech::食物采集, Lasts::round);
  // Continues the numbering with the two spares: Science349 is element 0. Both addFamily overloads
  // accept a Lasts in fifth place, and the compiler picks the one without `start` because its
  // parameter is more specialised.
  list.addFamily("Science", 349, 350, &GameDate::spareScience, Lasts::round);
  // A single item of the techs array under its own key, since it outlasts the round while the
  // Science family does not.
  list.addSlice("ScienceEX1", 0, &GameDate::techs, Tech::神秘力量);
  list.add("CapitalismPower", &GameDate::CapitalismPower);
  list.add("TeachNum", &GameDate::TeachNum);
  list.addSlice("ScienceEX2", 0, &GameDate::techs, Tech::精神之力);
  list.addSlice("ScienceEX3", 0, &GameDate::techs, Tech::地区政府);
  list.add("Work996", &GameDate::Work996, Lasts::round);
  list.add("WorkOver", &GameDate::WorkOver, Lasts::round);
  // Here one key holds 100 values as an array, unlike the Science family with its key for each
  // item. NewScience1 below is therefore a second array and not the first item of this one.
  list.addSlice("NewScience", 100, &GameDate::techs, Tech::次元调查, Lasts::round);
  list.addSlice("NewScience1", 100, &GameDate::techs, Tech::职业介绍所, Lasts::round);
  // Needs its own locator, because its values lie in two members: the items in techs and the rest
  // in spareNewScience2.
  list.addComputed("NewScience2", 100, fourthTree, Lasts::round);
  list.addFamily("Tactics", 1, 28, &GameDate::techs, Tech::魔王城夺还, Lasts::round);
  list.addSlice("TacticsEX1", 0, &GameDate::techs, Tech::使用时之沙, Lasts::round);
  // Each of these keys holds a pair, as the elements are Holdings: Politics1 is an array of length
  // 2 with owned and inUse. The Engineer family does the same with level and invested.
  list.addFamily("Politics", 1, 34, &GameDate::Politics, Lasts::round);
  list.addFamily("PoliticsEX", 1, 9, &GameDate::PoliticsEX, Lasts::round);
  list.addFamily("GetElectric", 1, 13, &GameDate::GetElectric, Lasts::round);
  list.addFamily("UseElectric", 1, 22, &GameDate::UseElectric, Lasts::round);
  list.addFamily("Engineer", 1, 19, &GameDate::Engineer, Lasts::round);
  // The first two of these projects outlast the round and begin at level 0; the third goes back to
  // its locked -1 each round.
  list.add("EngineerEX1", &GameDate::EngineerEX1);
  list.add("EngineerEX2", &GameDate::EngineerEX2);
  list.add("EngineerEX3", &GameDate::EngineerEX3, Lasts::round);
  list.add("EngineerEx3Auto", &GameDate::EngineerEx3Auto, Lasts::round);
  list.add("EngineerAuto", &GameDate::EngineerAuto, Lasts::round);
  list.add("Invasion", &GameDate::Invasion, Lasts::round);
  list.add("InvasionPower", &GameDate::InvasionPower, Lasts::round);
  list.add("VSNo", &GameDate::VSNo, Lasts::round);
  list.add("VSAuto", &GameDate::VSAuto, Lasts::round);
  list.add("VSPower", &GameDate::VSPower, Lasts::round);
  list.add("VSCulture", &GameDate::VSCulture, Lasts::round);
  // This count restarts each round while VStruthAll keeps running. GetPowerTimes, GameTime and
  // CapitalismTimes are paired with a count for the round in the same way.
  list.add("VStruth", &GameDate::VStruth, Lasts::round);
  list.add("VStruthAll", &GameDate::VStruthAll);
  list.add("VS17", &GameDate::VS17, Lasts::round);
  list.add("Poetry", &GameDate::Poetry, Lasts::round);
  list.add("ThreeChanges", &GameDate::ThreeChanges, Lasts::round);
  list.add("ThreeChangesR", &GameDate::ThreeChangesR, Lasts::round);
  list.add("InvasionAuto", &GameDate::InvasionAuto, Lasts::round);
  list.add("EngineerAutoSet", &GameDate::EngineerAutoSet);
  list.add("MiracleAutoSet", &GameDate::MiracleAutoSet);
  list.addFamily("MiracleA", 1, 20, &GameDate::MiracleA);
  // The artefacts array is split over three calls, because the save has other keys in between:
  // numbers 1 to 28 here, 29 to 39 next, and 40 to 49 under MiracleB4X.
  list.addFamily("MiracleB", 1, 28, &GameDate::artefacts, Artefact::世界树之杖);
  list.add("MiracleB28Times", &GameDate::MiracleB28Times);
  list.addFamily("MiracleB", 29, 39, &GameDate::artefacts, Artefact::石假面);
  // A member of its own, not artefact 40; that one is the first value of MiracleB4X.
  list.add("MiracleB40", &GameDate::MiracleB40);
  // Covers numbers 40 to 49, of which 48 and 49 belong to no item, so the two spare elements
  // survive loading and saving.
  list.addSlice("MiracleB4X", 10, &GameDate::artefacts, Artefact::朗基奴斯枪);
  list.add("MiracleAuto", &GameDate::MiracleAuto, Lasts::round);
  list.add("MiracleAuto2", &GameDate::MiracleAuto2);
  // One run of achievements over two arrays: achieved() finds number 40 in Memory[40] and number
  // 41 in Memory2[0]. Another length for Memory would shift every achievement beyond it.
  list.add("Memory", &GameDate::Memory);
  list.add("Memory2", &GameDate::Memory2);
  list.add("End", &GameDate::End);
  // Exp1 to Exp18 are the perks; the plain key Exp further down is the unspent experience.
  list.addFamily("Exp", 1, 18, &GameDate::perks);
  list.addFamily("ExpDB", 1, 12, &GameDate::ExpDB);
  list.add("SExpLv", &GameDate::SExpLv);
  list.add("GetPowerTimes", &GameDate::GetPowerTimes);
  list.add("GetPowerTimesRound", &GameDate::GetPowerTimesRound, Lasts::round);
  list.add("GameTime", &GameDate::GameTime);
  list.add("RoundTime", &GameDate::RoundTime, Lasts::round);
  list.add("CapitalismTimes", &GameDate::CapitalismTimes);
  list.add("RoundCapitalismTimes", &GameDate::RoundCapitalismTimes, Lasts::round);
  list.add("PlayRound", &GameDate::PlayRound);
  list.add("Exp", &GameDate::Exp);
  list.add("SExp", &GameDate::SExp);
  list.add("MaCode", &GameDate::MaCode);
  list.add("KillHero", &GameDate::KillHero);
  list.add("chakraBuff1", &GameDate::chakraBuff1);
  list.add("chakraBuff2", &GameDate::chakraBuff2);
  list.add("chakraBuff3", &GameDate::chakraBuff3);
  list.add("Extension", &GameDate::Extension, Lasts::round);
  list.add("ExtensionEX", &GameDate::ExtensionEX, Lasts::round);
  // Switches for buildings and for plants and consumers go back each round, while those for
  // policies and temples, AutoLvupP and AutoLvupT, are kept.
  list.add("AutoLvup", &GameDate::AutoLvup, Lasts::round);
  // One array for two families: plants sit at their own number, consumers at 50 plus theirs.
  list.add("AutoLvupE", &GameDate::AutoLvupE, Lasts::round);
  list.add("AutoLvupP", &GameDate::AutoLvupP);
  list.add("AutoLvupT", &GameDate::AutoLvupT);
  // Element 0 is the total that templeTotal() returns, so the sum is saved along with the levels.
  // The highest levels reached, in MaTempleHighLv, outlast the round.
  list.add("MaTempleLv", &GameDate::MaTempleLv, Lasts::round);
  list.add("MaTempleHighLv", &GameDate::MaTempleHighLv);
  list.add("ParliamentLvLong", &GameDate::ParliamentLvLong, Lasts::round);
  list.add("ParliamentLvShort", &GameDate::ParliamentLvShort, Lasts::round);
  // Three things share this array: the house seats at 0, the seats earned at the task's number,
  // and the tasks done today at 5 plus that number.
  list.add("MP", &GameDate::MP);
  list.add("EpicAMaxLv", &GameDate::EpicAMaxLv, Lasts::round);
  list.add("EpicAUseLv", &GameDate::EpicAUseLv, Lasts::round);
  // The units held outlast the round, while the lines that make them and their progress towards
  // the next unit do not.
  list.add("EpicANum", &GameDate::EpicANum);
  list.add("EpicARate", &GameDate::EpicARate, Lasts::round);
  list.add("EpicBLv", &GameDate::EpicBLv);
  list.add("SitennouLv", &GameDate::SitennouLv);
  list.add("SitennouExp", &GameDate::SitennouExp);
  list.add("SitennouSkill", &GameDate::SitennouSkill);
  list.add("Challenge", &GameDate::Challenge);
  list.add("ChallengeFinish", &GameDate::ChallengeFinish);
  list.add("ArcanaLv", &GameDate::ArcanaLv);
  list.add("ElectionTimes", &GameDate::ElectionTimes, Lasts::round);
  list.add("KnifeLv", &GameDate::KnifeLv);
  list.add("KnifeData", &GameDate::KnifeData);
  list.add("SoundV", &GameDate::SoundV);
  // The settings are not in the order of their numbers: the flags come first, and Set9, Set10 and
  // Set12, which hold ints, follow after NewsRead.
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

// Reuses the one locator for records that are only read, so there is no second, const set to keep
// in step. The visitor turns whichever pointer comes back into its const counterpart, and the
// alternative keeps its index, so `type` fits the result too.
ConstSlot Field::element(const GameDate& g, int index) const {
  // Locating a value writes nothing, and the pointer is const again before anyone sees it.
  return std::visit([](const auto* value) { return ConstSlot(value); }, locate(const_cast<GameDate&>(g), index));
}

// Built on the first call and unchanged afterwards, so the span and pointers to its fields remain
// valid between calls. The language makes this first initialisation happen once, even with several
// threads.
std::span<const Field> fields() {
  static const std::vector<Field> list = listFields();
  return list;
}

const Field* findField(std::string_view key) {
  // The map's keys are views of the strings inside the Fields, and its values point at the Fields
  // themselves. It therefore relies on the list from fields() never growing or moving; building
  // the map over a temporary copy would leave both dangling.
  static const auto byKey = [] {
    std::unordered_map<std::string_view, const Field*> map;
    // emplace keeps the first entry, so if a key were listed twice, the lookup would find the
    // earlier field while fields() still showed both.
    for (const Field& field : fields()) map.emplace(field.key, &field);
    return map;
  }();
  const auto found = byKey.find(key);
  return found == byKey.end() ? nullptr : found->second;
}

}  // namespace kelvoran
