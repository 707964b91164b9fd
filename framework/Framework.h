// The layer in one include: windows, dialogs, message maps, controls, strings, message boxes.
#pragma once

#include "CString.h"
#include "DataExchange.h"
#include "Dialog.h"
#include "MessageBox.h"
#include "MessageMap.h"
#include "Module.h"
#include "ProgressCtrl.h"
#include "Wnd.h"
