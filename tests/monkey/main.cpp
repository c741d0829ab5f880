/*
 * Runs the random player from the command line, game after game, until the wanted number of
 * actions is reached. Each game has its own seed, printed before it starts, and any failure ends
 * the program with status 1 and a message naming the action. Options are read first, so a bad one
 * stops the run before any game begins.
 */
#include <algorithm>
#include <iostream>
#include <span>
#include <string>

#include "monkey/monkey.h"

namespace kelvoran {
namespace {

/// What a game lasts after its start. Each takes the next seed, so that one that fails can be played again alone.
constexpr int actionsPerGame = 2'000;

struct Options {
  int actions = 10'000;
  std::uint32_t seed = 1;
  bool hostile = false;
  bool trace = false;
};

Options parseOptions(std::span<char*> arguments) {
  Options options;
  for (auto argument = arguments.begin(); argument != arguments.end();) {
    const std::string_view option = *argument++;
    // An option without its value fails this test and falls through to the usage message. A value
    // that is no number makes std::stoi throw, which main reports in the same way.
    if (option == "--actions" && argument != arguments.end()) {
      options.actions = std::stoi(*argument++);
    } else if (option == "--seed" && argument != arguments.end()) {
      options.seed = static_cast<std::uint32_t>(std::stoll(*argument++));
    } else if (option == "--hostile") {
      options.hostile = true;
    } else if (option == "--trace") {
      options.trace = true;
    } else {
      throw PlayError("usage: kelvoran-monkey [--actions N] [--seed N] [--hostile] [--trace]");
    }
  }
  return options;
}

void run(const Options& options) {
  int actions = 0;
  int saves = 0;
  for (std::uint32_t seed = options.seed; actions < options.actions; ++seed) {
    // Flushed at once, so that the seed is on the screen even if the alarm kills the program
    // during the game.
    std::cout << "seed " << seed << '\n' << std::flush;
    Monkey monkey(seed, options.trace ? &std::cout : nullptr);
    try {
      options.hostile ? monkey.startHostile() : monkey.startOrdinary();
      // The actions used by the start come on top of the 2,000, but the total still bounds the
      // game: with 9,000 of 10,000 done it stops at 1,000. A start that already exceeds the rest
      // is followed by no further action.
      const int end = std::min(monkey.actions() + actionsPerGame, options.actions - actions);
      while (monkey.actions() < end) monkey.act();
    } catch (const std::exception& failure) {
      // The count and the name of the last action tell where in the seed's game it went wrong.
      throw PlayError(cat("action ", monkey.actions(), " (", monkey.lastAction(), "): ", failure.what()));
    }
    actions += monkey.actions();
    saves += monkey.savesChecked();
  }
  std::cout << actions << " actions, " << saves << " saves read back, no fault\n";
}

}  // namespace
}  // namespace kelvoran

int main(int argc, char** argv) {
  try {
    kelvoran::run(kelvoran::parseOptions({argv + 1, argv + argc}));
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
}
