#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <system_error>
#include <vector>

#include "core/main_controller.h"
#include "core/save/save.h"
#include "drive/player.h"
#include "support/plant.h"

namespace kelvoran {

/// Real files, on which the reads of one file or every change fail as a test says, and which remembers the changes it
/// made.
struct FaultyDisk final : DiskFiles {
  using DiskFiles::DiskFiles;

  static void fail(int error, const Path& path) {
    if (error != 0) throw std::system_error(error, std::generic_category(), path.string());
  }
  void change(std::string step, const Path& path) {
    if (std::ssize(steps) == stopAt && !tear) _exit(stopped);
    fail(writeError, path);
    steps.push_back(std::move(step) + " " + path.filename().string());
  }

  std::string read(const Path& file) const override {
    if (file == unreadable) fail(readError, file);
    return DiskFiles::read(file);
  }
  void createFolder(const Path& folder) override {
    change("create", folder);
    DiskFiles::createFolder(folder);
  }
  void create(const Path& file, std::string_view bytes) override {
    change("create", file);
    if (tear && std::ssize(steps) == stopAt + 1) {
      DiskFiles::create(file, bytes.substr(0, bytes.size() / 2));
      _exit(stopped);
    }
    DiskFiles::create(file, bytes);
  }
  void link(const Path& from, const Path& to) override {
    change("link", to);
    fail(linkError, to);
    DiskFiles::link(from, to);
  }
  void move(const Path& from, const Path& to) override {
    change("move", to);
    DiskFiles::move(from, to);
  }
  void rename(const Path& from, const Path& to) override {
    change("rename", to);
    DiskFiles::rename(from, to);
  }
  void flushFolder(const Path& folder) override {
    change("flush", folder);
    fail(flushError, folder);
    DiskFiles::flushFolder(folder);
  }
  void remove(const Path& file) override {
    change("remove", file);
    DiskFiles::remove(file);
  }

  /// The exit status of a process that `stopAt` ended.
  static constexpr int stopped = 3;

  Path unreadable;
  int readError = 0;
  int writeError = 0;
  /// Where set, every second name for a file, or every flush of a folder, fails with this error.
  int linkError = 0;
  int flushError = 0;
  /// The app ends at once, as if killed, before the change of this number (counting from 0); with `tear`, halfway
  /// through the bytes where that change creates a file.
  std::ptrdiff_t stopAt = -1;
  bool tear = false;
  std::vector<std::string> steps;
};

/// A game on its own folder, past the start panel, whose saves can be told apart by their experience.
class Disk : public testing::Test {
 protected:
  Disk() {
    player.record().TeachNum = 99;
    player.tap("buttonNewGame");
    // The records' clocks, which tell how much play a damaged save cost, start with the first second.
    player.wait(1);
  }

  Path file(std::string_view name) const { return folder.path() / "Save" / name; }
  std::string read(std::string_view name) const { return disk.DiskFiles::read(file(name)); }
  void put(std::string_view name, std::string_view bytes) { plant(file(name), bytes); }

  void saveWith(int experience) {
    player.record().Exp = experience;
    player.links().useSave.SaveGameNew();
  }
  void relaunch() {
    player.relaunch(0);
    player.wait(0.1);
  }
  int continued() {
    relaunch();
    player.tap("buttonContinue");
    return player.record().Exp;
  }
  const std::string& manaLabel() { return player.links().useMain.counters[mana].label.text(); }

  const TemporaryFolder folder;
  FaultyDisk disk{folder.path(), folder.path() / "shared"};
  Player player{{.files = &disk}};
};

}  // namespace kelvoran
