/*
 * Parses recipe text into a tree of statements, with indentation deciding what belongs to what.
 * ParseRecipe goes line by line, and ParseLine makes statements of a line's tokens. Each statement
 * carries its file and line, so that Fail can still name the place when a later step finds a
 * problem. Arguments stay plain text here.
 */
#include "bake/model/recipe.h"

#include <fmt/format.h>

#include <sstream>

#include "bake/bake_job.h"

namespace eggshelf::modelling {
namespace {

// Splits at spaces outside quotes and brackets. A `;` is a token of its own, and `//` ends the
// line.
std::vector<std::string> Tokens(const std::string& line, const Statement& place) {
  // The last token is the one being filled, and empty ones left by runs of spaces are erased at
  // the end. Spaces in brackets are dropped without a split, so `(1 + 2)` becomes `(1+2)`. Quotes
  // stay in the token.
  std::vector<std::string> tokens(1);
  bool quoted = false;
  int depth = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') quoted = !quoted;
    if (!quoted) {
      if (line.compare(i, 2, "//") == 0) break;
      if (c == '\t') place.Fail("indentation", "use spaces, not tabs");
      depth += (c == '(') - (c == ')');
      if (c == ' ' || c == '\r' || c == ';') {
        if (c == ';') tokens.emplace_back(";");
        if (depth == 0) tokens.emplace_back();
        continue;
      }
    }
    tokens.back() += c;
  }
  if (quoted || depth != 0) place.Fail(tokens.back(), "a quote or a bracket is left open");
  std::erase(tokens, "");
  return tokens;
}

bool IsPrefix(const std::string& token) {
  return token == "+" || token == "-" || token == "&" || token == "paint" || token == "paintall";
}

Argument ToArgument(const std::string& token) {
  const size_t equals = token.find('=');
  // Only the first `=` splits, so `title="a=b"` has the key title. A token that opens with a quote
  // has no key, even with a `=` inside.
  if (equals == std::string::npos || token[0] == '"') return {"", token};
  return {token.substr(0, equals), token.substr(equals + 1)};
}

// The statements of one line: several when they are separated by `;`.
std::vector<Statement> ParseLine(const std::string& line, const Statement& place) {
  std::vector<Statement> statements = {place};
  for (const std::string& token : Tokens(line, place)) {
    Statement& statement = statements.back();
    if (token == ";") {
      statements.push_back(place);
    } else if (!statement.word.empty()) {
      statement.arguments.push_back(ToArgument(token));
    } else if (IsPrefix(token) && statement.prefix.empty()) {
      // `- ball radius=.2` gets the prefix `-` and the word `ball`.
      statement.prefix = token;
    } else {
      statement.word = token;
    }
  }
  for (const Statement& statement : statements) {
    if (statement.word.empty() && !statement.prefix.empty()) {
      place.Fail(statement.prefix, "must be followed by a shape");
    }
  }
  std::erase_if(statements, [](const Statement& statement) { return statement.word.empty(); });
  return statements;
}

}  // namespace

void Statement::Fail(const std::string& field, const std::string& problem) const {
  throw BakeError(fmt::format("{} line {}, {}: {}", file, line, field, problem));
}

const std::string& Statement::Name() const {
  if (arguments.empty() || !arguments[0].key.empty()) Fail(word, "needs a name");
  return arguments[0].text;
}

std::vector<Statement> ParseRecipe(const std::string& file, const std::string& text) {
  struct Block {
    size_t indent;
    std::vector<Statement>* statements;
  };
  std::vector<Statement> top;
  // The blocks that the next line may still join, outermost first. Each inner one points into a
  // statement of the block around it, so only the innermost may grow: adding to an outer list
  // could move its statements and leave the inner pointers dangling.
  std::vector<Block> open = {{0, &top}};
  Statement place;
  place.file = file;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    ++place.line;
    const std::vector<Statement> statements = ParseLine(line, place);
    if (statements.empty()) continue;
    const size_t indent = line.find_first_not_of(' ');
    // Deeper lines go under the last statement, so below `a; b` they belong to b. An indented
    // first line has nothing to go under and fails below.
    if (indent > open.back().indent && !open.back().statements->empty()) {
      open.push_back({indent, &open.back().statements->back().children});
    }
    while (indent < open.back().indent) open.pop_back();
    // After indents of 0 and 4, an indent of 2 closes the block at 4 and matches none.
    if (indent != open.back().indent) place.Fail("indentation", "lines up with no line above");
    std::vector<Statement>& block = *open.back().statements;
    block.insert(block.end(), statements.begin(), statements.end());
  }
  return top;
}

}  // namespace eggshelf::modelling
