#include "host/web/web_session.h"

namespace host::web {
namespace {

WebHost host;

}  // namespace

WebHost& session_host() { return host; }

}  // namespace host::web
