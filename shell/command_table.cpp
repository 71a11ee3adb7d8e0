#include "shell/commands.h"

CommandTable commands;
