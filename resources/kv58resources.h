#pragma once

// Registers every embedded resource of the program (templates, drawings,
// catalogues, icons). Call once before the first ":/image/" access.
void kv58InitResources();
