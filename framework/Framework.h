// The layer in one include: the application, windows, dialogs, message maps, controls, the
// system's choosers, strings, message boxes.
#pragma once

#include "Button.h"
#include "CString.h"
#include "ComboBox.h"
#include "DataExchange.h"
#include "Dialog.h"
#include "Edit.h"
#include "FileDialog.h"
#include "FolderBrowser.h"
#include "ListBox.h"
#include "Menu.h"
#include "MessageBox.h"
#include "MessageMap.h"
#include "Module.h"
#include "ProgressCtrl.h"
#include "WinApp.h"
#include "Wnd.h"
