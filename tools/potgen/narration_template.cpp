// Writes the narration's part of the translation template (po/kelmo.pot):
// every entry of the sentence table, its key as the context and its English
// words, a plural entry with both forms, each with the comment its
// enumerator carries in sentences.h, which says what its values are.
//
// Usage: kelmo_potgen <sentences.h> <output.pot>
#include "narration/sentences.h"

#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <string>

using namespace kelmo;

namespace {
// The comment beside each enumerator: "  Moved, // {1} colour, ..."
std::map<std::string, std::string> EnumeratorComments(std::istream &header) {
  std::map<std::string, std::string> comments;
  const std::regex line(R"(^\s*([A-Za-z]+),\s*//\s*(.*\S)\s*$)");
  std::string text;
  std::smatch match;
  while (std::getline(header, text))
    if (std::regex_match(text, match, line))
      comments[match[1]] = match[2];
  return comments;
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\')
      quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}
} // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::cerr << "usage: kelmo_potgen <sentences.h> <output.pot>\n";
    return 2;
  }
  std::ifstream header(argv[1]);
  if (!header) {
    std::cerr << "kelmo_potgen: cannot read " << argv[1] << "\n";
    return 1;
  }
  const auto comments = EnumeratorComments(header);
  std::ofstream out(argv[2], std::ios::binary);
  out << "# The words Kelmo speaks to a player who listens, and its desktop entry and\n"
         "# software centre text, to translate.\n"
         "# \"{1}\", \"{2}\", ... stand for the values filled in: keep every one, in the\n"
         "# order your language puts them. The narration is heard, not read: short and clear.\n"
         "# The build writes this file; do not edit it (README: how to add a language).\n"
         "msgid \"\"\n"
         "msgstr \"\"\n"
         "\"Project-Id-Version: kelmo\\n\"\n"
         "\"MIME-Version: 1.0\\n\"\n"
         "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
         "\"Content-Transfer-Encoding: 8bit\\n\"\n"
         "\"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n\"\n";
  // The enumerators count up from 0; past the last one the table has no key.
  for (int k = 0;; ++k) {
    const Wording wording = WordingOf(static_cast<Sentence>(k));
    if (wording.Key.empty())
      break;
    out << "\n";
    if (auto comment = comments.find(std::string(wording.Key)); comment != comments.end())
      out << "#. " << comment->second << "\n";
    if (wording.CountSlot != 0)
      out << "#. The number is {" << wording.CountSlot << "}.\n";
    out << "msgctxt " << Quoted(wording.Key) << "\n";
    out << "msgid " << Quoted(wording.One) << "\n";
    if (wording.CountSlot != 0)
      out << "msgid_plural " << Quoted(wording.Many) << "\n"
          << "msgstr[0] \"\"\n"
          << "msgstr[1] \"\"\n";
    else
      out << "msgstr \"\"\n";
  }
  if (!out) {
    std::cerr << "kelmo_potgen: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
