// How rewarded videos end.
#include <map>

#include "drive/driver.h"
#include "platform/desktop/local_sdk.h"
#include "platform/platform.h"

namespace lumora {
namespace {

Json VideoCommand(Driver&, Arguments& arguments) {
  static const std::map<std::string, VideoEnding> endings{{"complete", VideoEnding::Complete},
                                                          {"close", VideoEnding::Close},
                                                          {"fail", VideoEnding::Fail},
                                                          {"page", VideoEnding::ByPlayer}};
  // The word is checked before anything changes, so a wrong one leaves the present ending as it
  // was. No video is started here.
  const auto ending = endings.find(arguments.Word());
  if (ending == endings.end()) throw Fault("video takes complete, close, fail or page");
  // The cast to a reference throws if another SDK is in use, and Driver::Execute turns that into
  // an error answer.
  dynamic_cast<LocalSdk&>(*platform().sdk).adManager()->ending = ending->second;
  return {};
}

LUMORA_DRIVE_COMMAND("video", VideoCommand);

}  // namespace
}  // namespace lumora
