#include "bake/texts/text_baker.h"

#include <nlohmann/json.hpp>

#include "bake/bake_job.h"

namespace eggshelf {

void BakeText(BakeJob& job) { job.bundle.AddText("", job.source()); }

void BakeJson(BakeJob& job) {
  // The parser's error gives the line and the column.
  job.bundle.AddText("", nlohmann::ordered_json::parse(job.source()).dump());
}

}  // namespace eggshelf
