#pragma once
// The website panel's drive, folder and file lists are the shared ones.
#include "platform/FileLists.h"
