// The device-type texts of the two phone families: a model label, a blank and the model's
// common configuration file in parentheses. Built at static construction (DravoltGlobals.cpp).
#pragma once

#include <string>

extern std::string g_K4xTemplates[4];
extern std::string g_K5xTemplates[2];
