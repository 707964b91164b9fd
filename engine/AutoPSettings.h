// The record the dialog fills before each job and reads back after it.
#pragma once

#include <list>
#include <string>

struct AutoPSettings
{
    std::string strAesKey;               // empty = no encryption
    std::string strTemplatePath;
    std::string strDestPath;
    std::string strMacStart;
    std::string strMacEnd;
    int nRangeStart = 0;
    int nRangeEnd = 0;
    int nRangeCount = 0;                 // 0 = no range
    int nListCount = 0;                  // 0 = no listing
    std::list<std::string> lstListing;   // carried, never read by the engine
    std::list<std::string> lstMac;       // listed MACs outside the range
    std::list<std::string> lstImportRows;  // comma-separated rows, header first
    int nFileCount = 0;
    bool bFileImport = false;            // carried; the job takes the input method from Convert
};
