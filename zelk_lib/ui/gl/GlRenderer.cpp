/*
 * Finds the layout by walking up the parents, while the layout itself sets and clears the back
 * pointer.
 */
#include "zelk_lib/ui/gl/GlRenderer.h"

#include "zelk_lib/ui/gl/OGL_Layout.h"

namespace zelk
{
void GlRenderer::attach_to_ogl_master()
{
    if (auto* master = _self.findParentComponentOfClass<OGL_Layout>())
        master->add_gl_renderer(*this);
}

void GlRenderer::detach_from_ogl_master()
{
    if (_ogl_master != nullptr)
        _ogl_master->remove_gl_renderer(*this);
}
} // namespace zelk
