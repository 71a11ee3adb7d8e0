/*
 * Defines the shared command table, all null until bind_commands() fills it.
 */
#include "shell/command_table.h"

CommandTable commands;
