// The skin's Application object and its table of system colours.
#pragma once

#include "data/SkinObject.h"

class ApplicationSkinObject : public SkinObject
{
public:
    ApplicationSkinObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    char m_author[SkinTextSize];
    char m_description[SkinTextSize];
    char m_application[SkinTextSize];
    int m_useTransparentColor;  // colour 3 is the transparent colour
    char m_email[SkinTextSize];
    char m_homepage[SkinTextSize];
};

class SysColorTableSkinObject : public SkinObject
{
public:
    enum { ColorCount = 100, UsedColors = 31 };

    SysColorTableSkinObject();
    ~SysColorTableSkinObject() override;
    void FreeGdiObjects() override;
    // Creates the brushes of colours 0 to 30.
    void CreateGdiObjects(SkinDataStore* store) override;
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    // The colour or brush of system colour index 0..30; any other index gives entry 0.
    COLORREF GetColor(int index) const;
    HBRUSH GetBrush(int index) const;

    COLORREF m_colors[ColorCount];

private:
    void DeleteBrushes();

    HBRUSH m_brushes[ColorCount];
};
