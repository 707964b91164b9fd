// The running system as the toolkit's code numbers it: 0 Windows 9x below 4.0, 1 any other NT,
// 2 Windows 95, 3 Windows 98, 4 Windows Me, 5 NT 4, 6 Windows 2000, 7 Windows XP.
#pragma once

int CurrentOsVersionCode();
