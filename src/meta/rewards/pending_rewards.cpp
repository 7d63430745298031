#include "meta/rewards/pending_rewards.h"

#include <map>

#include "engine/base/log.h"
#include "meta/rewards/open_box.h"

namespace lumora::pending_rewards {
namespace {

std::map<int, std::function<void()>> owed;  // By ticket, so the oldest is first.
int nextTicket = 0;

void HandOver(int ticket) {
  if (const auto entry = owed.extract(ticket)) Guarded(entry.mapped());
}

}  // namespace

std::function<void()> Owe(std::function<void()> handOver) {
  const int ticket = nextTicket++;
  owed.emplace(ticket, std::move(handOver));
  return [ticket] { HandOver(ticket); };
}

bool Any() { return !owed.empty() || OpenBox::IsRewardPending(); }

// Handing over may open the reveal, so the reveal comes last.
void Settle() {
  while (!owed.empty()) HandOver(owed.begin()->first);
  OpenBox::GrantAhead();
}

}  // namespace lumora::pending_rewards
