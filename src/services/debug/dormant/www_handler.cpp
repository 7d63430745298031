/*
 * Fetches a PNG in a routine that checks once a frame for the answer, then makes it the image's
 * sprite.
 */
#include "services/debug/dormant/www_handler.h"

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "platform/http_client.h"
#include "platform/platform.h"

namespace lumora {

LUMORA_COMPONENT(WWWHandler);

Routine WWWHandler::Download(std::string url, Ref<Image> image) {
  const auto call = platform().http->Send(HttpRequest::Get(std::move(url)));
  while (!call->done) co_await NextFrame();
  // The image may have gone during the wait, so it is checked only now.
  if (!image || !call->response.ok()) co_return;
  try {
    image->sprite =
        Sprite::FromTexture(Texture::FromBitmap(Bitmap::DecodePng(call->response.body)));
  } catch (const Fault& noPicture) {
    log::Warn("{}", noPicture.what());
  }
}

}  // namespace lumora
