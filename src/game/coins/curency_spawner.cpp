/*
 * Pays out money and animates the payment. The total is saved first; then one sequence launches
 * coins while another counts the wallet's figure up, independently of the coins' arrival.
 * shownMoney_ links successive payments: it holds the figure on display, which lags behind the
 * saved money while a count runs.
 */
#include "game/coins/curency_spawner.h"

#include "engine/scene/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/camera/camera_extantion.h"
#include "game/camera/eye.h"
#include "game/feedback/vibration_initiator.h"
#include "game/save/player_data.h"
#include "game/screens/ui_screens.h"
#include "game/screens/widgets/dust_wallet_widget.h"

namespace eggshelf {

float CurrencyPallete::DelayBetween(int count) const {
  // With the defaults, 1 coin gives 0 and a delay of 0.1 s, 25 coins give 24/49 and about 0.056 s,
  // and 50 or more give 0.01 s. A delayMaxItem of 1 would divide by zero, so it keeps the longest
  // delay.
  const float crowding = delayMaxItem == 1 ? 0 : (count - 1) / (delayMaxItem - 1);
  return std::lerp(delayBetweenMax, delayBetweenMin, std::clamp(crowding, 0.f, 1.f));
}

void CurencySpawner::Setup() {
  curencyWidget_ = UIScreens::Instance().GetElement<DustWalletWidget>();
}

void CurencySpawner::SpawnCoinsToStash(CurrencyType currencyType, const Node* startPoint, int count,
                                       int targetMoney) {
  const auto pallete =
      std::ranges::find(currencyPalletes, currencyType, &CurrencyPallete::currencyType);
  // Checked before the money is touched, so an unknown type changes nothing.
  if (pallete == currencyPalletes.end()) {
    throw Error("there is no pallete for currency type {}", static_cast<int>(currencyType));
  }

  StoredValue<int>& money = PlayerData::Instance().money;
  // Must come before money.Value is overwritten. A running count goes on from the figure on
  // display instead of jumping to the saved total.
  if (!countUp_.IsRunning()) shownMoney_ = money.Value;
  curencyWidget_->Reveal();
  curencyWidget_->UpdateAmount(shownMoney_);
  money.Value = targetMoney;
  money.Save();

  OnFlightStart();
  // Coins of an earlier payment keep flying; just the count is restarted.
  StartSequence(SpawningCoins(*pallete, OnCanvas(startPoint), count));
  countUp_.Stop();
  // The tween is stopped along with its sequence, so that two counts do not both write
  // shownMoney_.
  counter_.Kill();
  countUp_ = StartSequence(CountingUp());
}

Vec3 CurencySpawner::OnCanvas(const Node* startPoint) const {
  const Canvas& canvas = *UIScreens::Instance().canvas;
  // An element of the canvas is already in the canvas's world space and needs neither conversion
  // nor spawnOffset.
  if (startPoint->IsUnder(canvas.node())) return startPoint->position();
  return CameraExtantion::WorldPositionToScreenSpaceCameraPosition(
      *Eye::Instance().MainCamera(), canvas, startPoint->position() + spawnOffset);
}

// The pallete is taken by value, because the sequence outlives the call that started it.
Sequence CurencySpawner::SpawningCoins(CurrencyPallete pallete, Vec3 start, int count) {
  for (int i = 0; i < count; ++i) {
    SpawnCoin(pallete, start);
    co_await Seconds(pallete.DelayBetween(count));
  }
}

void CurencySpawner::SpawnCoin(const CurrencyPallete& pallete, Vec3 start) {
  const float stray = Random::Range(-pallete.randomRadiusStart, pallete.randomRadiusStart);
  const Ref<Node> coin = Instantiate(coinTemplate, node());
  coin->SetPosition(start + Vec3{stray, stray, 0});

  // Two motions add up: the body pops out and back relative to the coin, while the coin itself
  // travels to the wallet. With the defaults the body is back after 0.7 s, before the coin lands
  // at 1 s.
  Node* body = coin->Get<ItemCollect>()->Body;
  const Vec3 out{Random::Source().InsideUnitCircle() * pallete.spawnTargetRadius, 0};
  Timeline(body)
      .Append(tween::LocalMove(body, out, _scaleUpRadiusDuration))
      .AppendInterval(_delayToScaleDown)
      .Append(tween::LocalMove(body, kZero, _scaleDownRadiusDuration).Ease(Ease::InQuad));
  tween::Move(coin, curencyWidget_->WalletTransform()->position(), _targetAchieveDuration)
      .Ease(pallete.moveToTargetCurve)
      .OnComplete(this, [this, coin] {
        Destroy(coin);
        OnCoinArrived();
      });
}

Sequence CurencySpawner::CountingUp() {
  co_await Seconds(delayToUpdateWallet);
  VibrationInitiator::Instance().UpdateVibrationByType(VibrationPalleteType::RecycledMoney);
  // Towards the money as it is by then, for some may be spent meanwhile.
  counter_ = tween::Float(this, 0, 1, walletUpdateDuration, [this, from = shownMoney_](float t) {
    // Read anew at each step, and as a double, so that the difference cannot overflow an int and
    // large sums stay exact. From 100 to 300, t = 0.5 shows 200.
    const double to = PlayerData::Instance().money.Value;
    shownMoney_ = static_cast<int>(from + (to - from) * t);
    curencyWidget_->UpdateAmount(shownMoney_);
  });
  co_await counter_;
  // A count that is cut short does not get here; the one that replaces it stops the vibration.
  VibrationInitiator::Instance().StopVibration();
}

}  // namespace eggshelf
