// The page's one web host, made before main: the page's main thread reaches
// it through web_exports.h, the program's thread runs the machine on it.
#pragma once

#include "host/web/web_host.h"

namespace host::web {

WebHost& session_host();

}  // namespace host::web
