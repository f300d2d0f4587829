/*
 * Stores six values of five types under string keys, saves them, then replaces `data` with what it
 * loads, so the log shows what the file gave back. `Started` runs it all in one go.
 */
#include "game/dev/save_data_example.h"

#include "engine/core/log.h"

namespace eggshelf {

void SaveDataExample::Started() {
  data = SaveData(fileName);
  data.Set("Name", "Mira");
  data.Set("Dude", "Otto");
  data.Set("Key", true);
  data.Set("HealthPotions", 10);
  data.Set("Position", Vec3(20, 3, -5));
  data.Set("Rotation", Quat(1, 0.1f, 0.1f, 0.1f));
  data.Save();

  data = SaveData::LoadFromStreamingAssets(fileName + SaveData::extension);
  // An int, because 10 was stored as one. `TryGetValue` into a float would return false and give
  // 0.
  int potions = 0;
  const Vec3 position = data.GetValue<Vec3>("Position");
  const Quat rotation = data.GetValue<Quat>("Rotation");
  Log("Name : {}", data.GetValue<std::string>("Name"));
  // This call fills `potions`, so it has to come before the line that logs the count.
  Log("Has health potions : {}", data.TryGetValue("HealthPotions", potions));
  Log("Health potion count : {}", potions);
  Log("Has buddy : {}", data.HasKey("Dude"));
  Log("Buddy's name : {}", data.GetValue<std::string>("Dude"));
  Log("Current position : ({}, {}, {})", position.x, position.y, position.z);
  Log("Has key : {}", data.GetValue<bool>("Key"));
  Log("Rotation : ({}, {}, {}, {})", rotation.x, rotation.y, rotation.z, rotation.w);
}

}  // namespace eggshelf
