/*
 * Sends a player's rating as a form post to an address read from the settings when the component
 * wakes.
 */
#include "services/debug/dormant/ratting_analytics.h"

#include "platform/http_client.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace lumora {

LUMORA_COMPONENT(RattingAnalytics);

void RattingAnalytics::Awake() {
  instance = this;
  // Must run before the first send, which does nothing while URL is empty.
  URL = platform().settings->String("ratingFormUrl");
}

void RattingAnalytics::SendRattingAnalytics(const std::string& userId, const std::string& fbID,
                                            const std::string& ratting,
                                            const std::string& review) const {
  if (URL.empty()) return;
  // The names are the form's own field identifiers and must match it exactly.
  platform().http->Send(HttpRequest::PostForm(URL, {{"entry.2031089900", userId},
                                                    {"entry.1666076953", fbID},
                                                    {"entry.1382221148", ratting},
                                                    {"entry.486491834", review}}));
}

}  // namespace lumora
