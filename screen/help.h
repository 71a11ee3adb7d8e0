// The two help pages.
#pragma once

void Hilfe();
