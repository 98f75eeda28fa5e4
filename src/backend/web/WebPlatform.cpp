/*
 * Answers a quit request with a log line and hands web addresses to the browser to open.
 */
#include "backend/web/WebPlatform.h"

#include "backend/web/Browser.h"
#include "engine/core/Log.h"

namespace backend {

void WebPlatform::Quit() {
    engine::Debug::Log("a page stays open until its tab is closed");
}

bool WebPlatform::LaunchOpener(const std::string& address) {
    return dt_open_address(address.c_str()) != 0;
}

}  // namespace backend
