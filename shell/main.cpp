// The editor takes no command-line arguments; the host comes from the
// environment (ZIRPEN_HOST), everything else from zirpen.ini.
#include "host/run.h"
#include "shell/startup.h"

int main() { return host::run_program(zirpen_main); }
