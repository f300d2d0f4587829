/*
 * Copies the source line by line and extends each `toys FILE` line with name and star pairs, which
 * ListToys gets by interpreting the toys of toys/FILE.model.
 */
#include "bake/sets/catalogue_baker.h"

#include <sstream>

#include "bake/bake_job.h"
#include "bake/model/interpreter.h"

namespace eggshelf {
namespace {

std::string ListToys(BakeJob& job, const std::string& path) {
  const std::string text = job.Include(path);
  const modelling::RecipeBook book(path, text, [&](const auto& used) { return job.Include(used); });
  std::string toys;
  for (const modelling::RecipeBook::Entry& model : book.models()) {
    if (model.statement->word != "toy") continue;
    const std::string star = modelling::Interpret(book, model).properties.Text("star");
    toys += fmt::format(" {} {}", model.statement->Name(), star);
  }
  return toys;
}

}  // namespace

void BakeCatalogue(BakeJob& job) {
  std::string baked;
  std::istringstream lines(job.source());
  for (std::string line; std::getline(lines, line);) {
    std::string word;
    std::string file;
    // A lone `toys` fails the second read and passes through unchanged. Words after FILE are lost,
    // as the line is rebuilt from its first two.
    if (std::istringstream(line) >> word >> file && word == "toys") {
      line = "toys " + file + ListToys(job, "toys/" + file + ".model");
    }
    baked += line + '\n';
  }
  job.bundle.AddText("", baked);
}

}  // namespace eggshelf
