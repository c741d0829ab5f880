#pragma once

#include <optional>
#include <utility>

#include "core/controller.h"
#include "core/state/resource.h"

namespace kelvoran {

/// Keeps each stock within its cap, and puts those that are full to use.
class Storage : private Links {
 public:
  explicit Storage(const Links& links) : Links(links) {}

  /// Works out the caps.
  void DateLimit();
  /// Cuts the stocks back, shows them and invests. It waits until the caps have been worked out once.
  void DateCheck();
  /// Shows each stock beside its cap as they stand, so that a round's first frame has them; the stocks are cut back
  /// to the caps only from the first refresh on, as ever.
  void showFromTheStart();

 private:
  void show(Resource resource, int cap);
  void useAuto();
  bool full(Resource resource) const;

  bool LimitStart = false;
  /// The stock and the cap that each counter shows, so that a frame in which they stand still writes nothing.
  PerResource<std::optional<std::pair<int, int>>> shown_;
};

}  // namespace kelvoran
