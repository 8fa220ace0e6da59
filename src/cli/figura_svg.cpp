// Figures through librsvg and cairo.
#include "cli/figura_svg.h"

#include "graphics/canvas_svg.h"

#ifdef VELMOR_CON_RSVG
#include <cairo.h>
#include <librsvg/rsvg.h>
#endif

#include <string>

namespace velmor::cli {

#ifdef VELMOR_CON_RSVG

namespace {

// Cairo hands the PNG over in successive pieces and calls this once for each, so the pieces are
// appended and never replace one another. destinazione is the closure pointer passed to the write
// call below, the png string of the image being built.
cairo_status_t Accoda(void* destinazione, const unsigned char* dati, unsigned int n) {
    static_cast<std::string*>(destinazione)->append(reinterpret_cast<const char*>(dati), n);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool FigureDisponibili() { return true; }

std::shared_ptr<const Immagine> FiguraSvg(const CanvasRegistrato& disegno) {
    const int w = disegno.Larghezza(), h = disegno.Altezza();
    // An area without a positive width and height has no pixels to render, so it leaves here
    // before any library object needs freeing.
    if (w <= 0 || h <= 0) return nullptr;
    CanvasSvg svg(w, h);
    disegno.Riproduci(svg);
    const std::string documento = svg.Documento();
    GError* errore = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(documento.data()), documento.size(), &errore);
    if (!handle) {
        if (errore) g_error_free(errore);
        return nullptr;
    }
    cairo_surface_t* superficie = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(superficie);
    // The surface has no alpha channel and starts black; without this paint, whatever the SVG
    // leaves uncovered would come out black.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const RsvgRectangle area{0, 0, static_cast<double>(w), static_cast<double>(h)};
    const bool disegnata = rsvg_handle_render_document(handle, cr, &area, &errore);
    // A failed render fills errore and still passes through the releases below, so both outcomes
    // free the same objects.
    if (errore) g_error_free(errore);
    cairo_destroy(cr);
    g_object_unref(handle);
    auto i = std::make_shared<Immagine>();
    // The PNG is encoded only after a successful render; a failure in either step discards the
    // partly filled image.
    const bool scritta =
        disegnata && cairo_surface_write_to_png_stream(superficie, Accoda, &i->png) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(superficie);
    if (!scritta) return nullptr;
    i->larghezza = w;
    i->altezza = h;
    return i;
}

#else

bool FigureDisponibili() { return false; }
std::shared_ptr<const Immagine> FiguraSvg(const CanvasRegistrato&) { return nullptr; }

#endif

}  // namespace velmor::cli
