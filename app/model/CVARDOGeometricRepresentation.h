// How one drawn object looks: bounding rectangle, position, size and rotation, pen and brush,
// the font, character and text attributes of its label, a zoom factor, an image and four
// behaviour flags. One element with one child per attribute; every field starts at its typed
// value's initial value.
#pragma once

#include "app/records/CVARDOXmlRecord.h"

#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlInteger.h"

class CVARDOGeometricRepresentation : public CVARDOXmlRecord<CVARDOGeometricRepresentation> {
private:
    friend class CVARDOXmlRecord<CVARDOGeometricRepresentation>;
    static constexpr const char* kClassName = nullptr;
    static const CVARDOXmlField<CVARDOGeometricRepresentation> kFields[43];

    zuk::CXmlBool m_brush;
    zuk::CXmlBool m_charBold;
    zuk::CXmlBool m_charItalic;
    zuk::CXmlBool m_charUnderline;
    zuk::CXmlBool m_visible;
    zuk::CXmlBool m_selectable;
    zuk::CXmlBool m_resizable;
    zuk::CXmlBool m_draggable;
    zuk::CXmlBool m_fontItalic;
    zuk::CXmlBool m_fontUnderline;
    zuk::CXmlBool m_fontStrikeout;
    zuk::CXmlBool m_fontCharset;
    zuk::CXmlBool m_fontOutprecision;
    zuk::CXmlBool m_fontClipprecision;
    zuk::CXmlBool m_fontPitchandfamily;
    zuk::CXmlInteger m_left;
    zuk::CXmlInteger m_top;
    zuk::CXmlInteger m_right;
    zuk::CXmlInteger m_bottom;
    zuk::CXmlInteger m_posY;
    zuk::CXmlInteger m_posX;
    zuk::CXmlInteger m_width;
    zuk::CXmlInteger m_height;
    zuk::CXmlInteger m_angle;
    zuk::CXmlInteger m_penSize;
    zuk::CXmlInteger m_penStyle;
    zuk::CXmlInteger m_penWidthX;
    zuk::CXmlInteger m_penWidthY;
    zuk::CXmlInteger m_brushStyle;
    zuk::CXmlInteger m_brushHatch;
    zuk::CXmlInteger m_fontHeight;
    zuk::CXmlInteger m_fontWidth;
    zuk::CXmlInteger m_fontWeight;
    zuk::CXmlInteger m_fontEscapement;
    zuk::CXmlInteger m_fontOrientation;
    zuk::CXmlInteger m_fontSize;
    zuk::CXmlInteger m_zoom;
    zuk::CXmlInteger m_penColor;
    zuk::CXmlInteger m_brushColor;
    zuk::CXmlInteger m_textAlign;
    zuk::CXmlInteger m_textColor;
    zuk::CXmlString m_image;
    zuk::CXmlString m_fontName;
};
