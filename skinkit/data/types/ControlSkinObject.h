// The base of the control types: a font, the control image and the control id.
#pragma once

#include "data/SkinObject.h"

class ControlSkinObject : public SkinObject
{
public:
    explicit ControlSkinObject(int type);
    ~ControlSkinObject() override;

    void FreeGdiObjects() override;
    // Creates the font again from FONT.
    void CreateGdiObjects(SkinDataStore* store) override;
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;
    void SetControlId(int id) override;

    HFONT GetFont() const { return m_hFont; }

    SkinFont m_font;
    SkinFrameImageProperty m_controlImage;  // registered by each type under its own key
    int m_controlId;
    DWORD m_spare;
    int m_autoSkinFont;

protected:
    void RegisterControlImage(const char* key);
    // The control fields that follow the SkinObject record.
    void LoadControlFields(SkinMemoryStream& stream);

private:
    void DeleteFont();

    HFONT m_hFont;
};
