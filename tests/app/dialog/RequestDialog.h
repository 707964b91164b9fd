// The one main dialog as the engine finds it (CDravoltDlg::GetInstance), on screen for tests
// that press "Create cfg": the translation tables beside the program, a source and a
// destination folder, every message box recorded and answered OK. Whatever a test leaves
// beside the program ("dravolt_config.txt", the tables) goes when it ends.
#pragma once

#include "BoxRecorder.h"
#include "ControlBase.h"
#include "FileDialog.h"
#include "MainDialog.h"

#include "Files.h"
#include "ModalAnswer.h"
#include "TempDir.h"
#include "TemplateFixtures.h"
#include "autopTranslator.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace maindialog {

class RequestDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_strConfigFile = testsupport::ProgramDir() + "\\dravolt_config.txt";
        DeleteFileA(m_strConfigFile.c_str());
        dialog = CDravoltDlg::GetInstance();
        ASSERT_NE(nullptr, dialog);
        ASSERT_NE(nullptr, hDialog = Open(*dialog));
        ASSERT_TRUE(testsupport::WriteBytes(TablePath("R1"), testsupport::kR1Table));
        ASSERT_TRUE(testsupport::WriteBytes(TablePath("R2"), testsupport::kR2Table));
        SetFocus(nullptr);
    }

    void TearDown() override
    {
        CDravoltDlg::ReleaseInstance();
        DeleteFileA(TablePath("R1").c_str());
        DeleteFileA(TablePath("R2").c_str());
        DeleteFileA(m_strConfigFile.c_str());
        autopTranslator_Release();
    }

    static std::string TablePath(const char* pszGeneration)
    {
        return testsupport::ProgramDir() + "\\autopTranslator-" + pszGeneration + ".xml";
    }

    // The inputs of a job as a user gives them: mode, device type, key, template, destination.
    void Fill(int nMode, int nDevice, const char* pszKey, const std::string& strTemplate,
              const std::string& strDest)
    {
        Choose(hDialog, IDC_MODE, nMode);
        Choose(hDialog, IDC_DEVICE_TYPE, nDevice);
        Type(hDialog, IDC_AES_KEY, pszKey);
        Type(hDialog, IDC_TEMPLATE_PATH, strTemplate.c_str());
        Type(hDialog, IDC_DEST_PATH, strDest.c_str());
    }

    // "Create cfg" as the skin button gives it. The steps answer the overwrite prompt; without
    // them any dialog that comes up fails the test and is destroyed.
    void PressCreateCfg(std::vector<testsupport::ModalStep> prompt = {})
    {
        ControlBase* pButton = dialog->FindControl(CDlgBase::kCodeCreateCfg);
        ASSERT_NE(nullptr, pButton);
        const bool bPrompt = !prompt.empty();
        testsupport::ModalAnswerer answer(std::move(prompt), bPrompt ? "Overwrite existing file" : "");
        dialog->OnSkinButton(pButton);
    }

    // A skin button's Browse (kCodeBrowseFile or kCodeBrowseTemplate) with the file dialog
    // answered as a user picks the file: its full path.
    void BrowseTo(int nCode, const std::string& path)
    {
        AfxSetFileDialogShow([path](OPENFILENAMEA& ofn, BOOL) {
            lstrcpynA(ofn.lpstrFile, path.c_str(), ofn.nMaxFile);
            return TRUE;
        });
        ControlBase* pBrowse = dialog->FindControl(nCode);
        ASSERT_NE(nullptr, pBrowse);
        dialog->OnSkinButton(pBrowse);
        AfxSetFileDialogShow(nullptr);
    }

    // A template written into the source folder.
    std::string Template(const std::string& name, const std::string& bytes)
    {
        const std::string path = source.file(name);
        EXPECT_TRUE(testsupport::WriteBytes(path, bytes));
        return path;
    }

    std::string ConfigFile(bool* pExists = nullptr) const
    {
        if (pExists)
            *pExists = testsupport::FileExists(m_strConfigFile);
        return testsupport::ReadBytes(m_strConfigFile);
    }

    std::string Deploy() const { return dest.path() + "\\Deploy_Generation"; }
    HWND Item(int nID) const { return GetDlgItem(hDialog, nID); }
    HWND ProgressBar() const { return GetDlgItem(hDialog, IDC_PROGRESS); }

    BoxRecorder boxes;
    testsupport::TempDir source, dest;
    CDravoltDlg* dialog = nullptr;
    HWND hDialog = nullptr;

private:
    std::string m_strConfigFile;
};

} // namespace maindialog
