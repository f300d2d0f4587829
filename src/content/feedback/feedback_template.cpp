/*
 * Builds the nodes behind sound and vibration. The sound branch names its mixer groups first, then
 * fills the tables of clips, and last makes the audio sources: a pool for one-shots, one for the
 * choice phase, three for playback and one for music. Game and music sources end up in separate
 * lists, which depends on the order in which `AddSound` adds them. The vibration branch stands
 * apart and holds only a table of pulse intervals.
 */
#include "content/feedback/feedback_template.h"

#include "content/feedback/sound_library.h"
#include "engine/assets/assets.h"
#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "game/feedback/audio_source_playback.h"
#include "game/feedback/music_player.h"
#include "game/feedback/sound.h"
#include "game/feedback/source_pool.h"
#include "game/feedback/vibration_initiator.h"

namespace eggshelf {
namespace {

constexpr const char* kMusicGroup = "Music";
constexpr int kPooledSources = 20;

// Each source gets a child node of its own and plays into the game sound group unless the caller
// names another.
AudioSource* AddSource(Node* parent, std::string name, const char* group = kGameSoundGroup) {
  auto* source = parent->AddChild(std::move(name))->Add<AudioSource>();
  source->output = group;
  return source;
}

// The two names are set first because the groups below are created from them. `musicFilter` is not
// set here and keeps the value that the settings start with.
void SetUpMixer(SoundSettings& settings) {
  settings.gameSound = "gameSound";
  settings.music = "music";
  settings.mix().AddGroup(kGameSoundGroup, {settings.gameSound});
  settings.mix().AddGroup(kMusicGroup, {settings.music, settings.musicFilter});
  // Open only while game sounds are off; nothing is routed through it so far.
  settings.mix().AddGroup("Send", {"send"});
}

void AddPool(Node* root) {
  auto* pool = root->Add<SourcePool>();
  // All of these children have the same name, so they are told apart by their place in `sources`.
  for (int i = 0; i < kPooledSources; ++i) pool->sources.push_back(AddSource(root, "One-shot"));
}

AudioSourcePlayback* AddPlayback(Node* root) {
  auto* playback = root->Add<AudioSourcePlayback>();
  playback->foilSource = AddSource(root, "Hits");
  playback->holdSource = AddSource(root, "Hold");
  // Silent until its volume is raised; the hits and the ambience keep the volume that a new source
  // has.
  playback->holdSource->volume = 0;
  playback->amboSource = AddSource(root, "Ambience");
  playback->amboSource->loop = true;
  playback->fadeOutDuration = 0.4f;
  playback->fadeRamp = Curve::EaseInOut();
  return playback;
}

// The only source outside the game sound group. It loops, and starts at volume 0, so the theme is
// not heard until something raises it.
MusicPlayer* AddMusic(Node* root) {
  auto* music = root->Add<MusicPlayer>();
  music->tracks = {Asset<AudioClip>("music/theme")};
  music->output = AddSource(root, "Track", kMusicGroup);
  music->output->loop = true;
  music->output->volume = 0;
  return music;
}

void ChooseSounds(Sound& sound) {
  // Designated initialisers must follow the order in which the struct declares its fields, and a
  // field left out gets its default. A new sound therefore goes in at its declared place, here and
  // in the two tables below.
  sound.eggSounds = {.flipEgg = SoundNamed("egg_flip"),
                     .gripEgg = SoundNamed("egg_grip"),
                     .unGripEgg = SoundNamed("egg_ungrip"),
                     .punchEgg = SoundNamed("egg_punch"),
                     .foilSingle = SoundNamed("foil_drag"),
                     .hooverYummy = SoundNamed("hoover_yummy"),
                     .capsulePop = SoundNamed("capsule_pop"),
                     .standartCapsuleHold = SoundNamed("capsule_hold")};
  sound.toy = {.pickUp = SoundNamed("toy_pick_up"),
               .release = SoundNamed("toy_release"),
               .place = SoundNamed("toy_place"),
               .shake = SoundNamed("toy_shake"),
               .stickerPhase = SoundNamed("sticker_phase"),
               .stickerUp = SoundNamed("sticker_up"),
               .stickerDown = SoundNamed("sticker_down")};
  sound.uISounds = {.travelScreen = SoundNamed("travel_screen"),
                    .dropLetters = SoundNamed("drop_letters"),
                    .placeOnShelf = SoundNamed("place_on_shelf"),
                    .nextPhase = SoundNamed("next_phase"),
                    .settingsButton = SoundNamed("settings_button"),
                    .settingsToogle = SoundNamed("settings_toggle"),
                    .progressFill = SoundNamed("progress_fill"),
                    .linkPhaseStart = SoundNamed("link_start"),
                    .foilPhaseComplete = SoundNamed("foil_complete"),
                    .crashPhaseComplete = SoundNamed("crash_complete"),
                    .finishScreen = SoundNamed("finish_screen"),
                    .nextEgg = SoundNamed("next_egg"),
                    .epicScreen = SoundNamed("epic_screen")};
  // In the order of `EggPartSound`.
  sound.breakables.eggPartSounds = {nullptr};
  // A sound is found by its position: the null entry holds place 0, "hit_chocolate" 1, "hit_voxel"
  // 6 and "hit_alt_chocolate" 9. A name put in or taken out in the middle shifts all that follow,
  // so the enum has to change with it.
  for (const char* name : {"hit_chocolate", "hit_nest", "hit_fresco", "hit_crystal", "hit_shard",
                           "hit_voxel", "hit_voxel_explosion", "hit_ice", "hit_alt_chocolate"}) {
    sound.breakables.eggPartSounds.push_back(SoundNamed(name));
  }
}

void AddSound(Node* root) {
  auto* sound = root->Add<Sound>();
  // Comes before the sources, so that the groups they name already exist.
  SetUpMixer(sound->settings);
  ChooseSounds(*sound);
  AddPool(root->AddChild("Pool"));
  sound->choicePhase = AddSource(root, "Choice");
  sound->playbackSources = AddPlayback(root->AddChild("Playback"));
  // Collects every source made so far: 20 in the pool, one for choice and three for playback, 24
  // in all. The music is added only afterwards, which keeps its source out of this list; a source
  // added above this loop joins the game sounds by itself.
  for (AudioSource* source : root->GetAllInChildren<AudioSource>()) {
    sound->soundSources.push_back(source);
  }
  sound->music = AddMusic(root->AddChild("Music"));
  sound->musicSources = {sound->music->output};
}

// A smaller number makes a denser buzz: `Hoover` at 3 is the densest and `PhysalicWater` at 8 the
// sparsest. Each type has one entry.
void AddVibration(Node* root) {
  using enum VibrationPalleteType;
  // Frames between pulses: motors and water purr, ratchets and counters tick.
  root->Add<VibrationInitiator>()->vibrationPalletes = {{Default, 4},       {CollectionProgress, 5},
                                                        {BeachCut, 4},      {PacketOpening, 5},
                                                        {PhysalicWater, 8}, {PokeballOpen, 4},
                                                        {PrizeCut, 6},      {RobloxOpen, 5},
                                                        {SkullWater, 5},    {CapsuleOpen, 4},
                                                        {DragonFoil, 4},    {StandartFoil, 5},
                                                        {WaterGun, 4},      {Hoover, 3},
                                                        {RecycledMoney, 6}, {FortuneWheel, 7}};
}

}  // namespace

Template FeedbackTemplate() {
  return {"Feedback", [](Node* root) {
            // `Sound` outlives a reload of the scene, so that the music plays on.
            if (!Sound::Find()) AddSound(root->AddChild("Sound"));
            // Outside the check above, so vibration is built anew each time the template is, even
            // when the old `Sound` is kept.
            AddVibration(root->AddChild("Vibration"));
          }};
}

}  // namespace eggshelf
