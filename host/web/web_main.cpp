// The editor in the page. The module starts main on the program's own
// worker thread (PROXY_TO_PTHREAD); by then the page has loaded the
// editor's folder from the browser's storage into /data (XDG_DATA_HOME),
// so launch/ finds the per-user folder /data/zirpen there, or makes it and
// copies the defaults (/defaults: the run folder packed with the page) into
// it for a fresh visitor. The page's URL query sets the environment
// variables (page/zirpen_page.js), the rest comes from zirpen.ini as always.
#include "host/web/web_session.h"
#include "launch/launch.h"
#include "machine/machine.h"
#include "machine/pc.h"
#include "shell/startup.h"

namespace {

// Where the page's module keeps the run folder's files.
constexpr const char* kDefaults = "/defaults";

launch::Start start;

void program() {
  launch::enter_work_folder(start);
  zirpen_main();
}

}  // namespace

int main(int argc, char** argv) {
  start = launch::prepare(argc, argv, std::filesystem::path(kDefaults));
  if (start.exit_code) return *start.exit_code;
  if (start.file) StartDatei = start.file->c_str();
  host::web::WebHost& host = host::web::session_host();
  machine::Machine machine(host, machine::MachineConfig::from_environment());
  pc::install(&machine);
  host.run(machine, program);
}
