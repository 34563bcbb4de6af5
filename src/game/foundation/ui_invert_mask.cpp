#include "game/foundation/ui_invert_mask.h"

namespace game {

ImageMaterial UIInvertMasker::DrawingMaterial() const {
    ImageMaterial material = Image::DrawingMaterial();
    material.SetFloat("_StencilComp", 8);  // always passes
    material.SetFloat("_Stencil", 1);
    material.SetFloat("_StencilOp", 2);  // replaces
    material.SetFloat("_StencilWriteMask", 255);
    material.SetFloat("_StencilReadMask", 255);
    material.SetFloat("_ColorMask", 0);  // no colour is written
    material.SetFloat("_UseUIAlphaClip", 1);
    return material;
}

ImageMaterial UIInvertMasked::DrawingMaterial() const {
    ImageMaterial material = Image::DrawingMaterial();
    // The lowest bit of 2 is clear: it passes where the masker has not written its 1.
    material.SetFloat("_StencilComp", 3);  // passes when equal
    material.SetFloat("_Stencil", 2);
    material.SetFloat("_StencilOp", 0);  // keeps
    material.SetFloat("_StencilWriteMask", 0);
    material.SetFloat("_StencilReadMask", 1);
    material.SetFloat("_ColorMask", 15);
    material.SetFloat("_UseUIAlphaClip", 0);
    return material;
}

}  // namespace game
