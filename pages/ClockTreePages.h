#pragma once

// Registers the page of every series that has one with the workspace's page
// registry. The program calls it once at start-up (calling it again changes nothing).
void RegisterClockTreePages();
