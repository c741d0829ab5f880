#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/state/numbers.h"

namespace kelvoran {

/// A balance with its labelled terms: the rules read the total, and the situation analysis prints the terms.
class Ledger {
 public:
  struct Term {
    std::string_view label;  ///< ends in the term's sign
    Wide amount = 0;
    bool debit = false;
    bool listed = true;
  };

  /// A term that is listed whenever it applies, even where it comes to nothing.
  void credit(bool applies, std::string_view label, Wide amount) { enter(applies, {label, amount, false}); }
  void debit(bool applies, std::string_view label, Wide amount) { enter(applies, {label, amount, true}); }
  /// A term that is listed only where it comes to something.
  void credit(std::string_view label, Wide amount) { credit(amount > 0, label, amount); }
  void debit(std::string_view label, Wide amount) { debit(amount > 0, label, amount); }
  /// A term that counts where it comes to something, but is listed only while `listed` holds.
  void credit(std::string_view label, Wide amount, bool listed) { enter(amount > 0, {label, amount, false, listed}); }

  int total() const { return saturate(total_); }
  std::span<const Term> terms() const { return {terms_.data(), size_}; }

 private:
  void enter(bool applies, const Term& term) {
    if (!applies) return;
    terms_.at(size_++) = term;
    total_ += term.debit ? -term.amount : term.amount;
  }

  std::array<Term, 80> terms_;
  std::size_t size_ = 0;
  Wide total_ = 0;
};

}  // namespace kelvoran
