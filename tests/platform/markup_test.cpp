/*
 * Pins down which tags the parser turns into ink and size, and that whatever it does not accept
 * stays text.
 */
#include "platform/markup.h"

#include <gtest/gtest.h>

namespace kelvoran {
namespace {

TEST(Markup, TagsColourAndSizeWhatTheyEnclose) {
  // Tags need not nest: closing the size leaves grey in force. Size 16 comes out as 80, while
  // 99999 and -3 are held to 200 and 75. An unknown colour is swallowed, and the texts around it
  // join into one span.
  const std::vector<std::pair<std::string_view, std::vector<Span>>> cases{
      {"", {}},
      {"魔力<color='blue'>+4</color>/s", {{"魔力"}, {"+4", Ink::blue}, {"/s"}}},
      {"<color=red>a<color=\"green\">b</color>c</color>", {{"a", Ink::red}, {"b", Ink::green}, {"c", Ink::red}}},
      {"<size=16>a<color=grey>b</size>c", {{"a", Ink::automatic, 80}, {"b", Ink::grey, 80}, {"c", Ink::grey}}},
      {"q<817<color=red><=</color>", {{"q<817"}, {"<=", Ink::red}}},
      {"<color=#123456>a</color>b", {{"ab"}}},
      {"<size=99999>a<size=-3>b", {{"a", Ink::automatic, 200}, {"b", Ink::automatic, 75}}},
  };
  for (const auto& [text, spans] : cases) EXPECT_EQ(parseMarkup(text), spans) << text;
}

TEST(Markup, AnythingElseIsShownAsWritten) {
  for (const char* text :
       {"a  b\n c", "<", "<>", "1<2>0", "<color=red", "<color=>", "</color></size>", "<size=1e9>", "<size=99999999999>",
        "<color='red\">", "<color=red x=1>", "<img src='file:///etc/passwd'>", "<a href=x>b</a>", "&lt;&#60;"}) {
    EXPECT_EQ(parseMarkup(text), std::vector<Span>{{text}}) << text;
  }
}

}  // namespace
}  // namespace kelvoran
