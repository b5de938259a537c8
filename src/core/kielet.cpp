/*
 * Gives every interface text as a new QString on each call: each function builds a LocalisedText
 * from its name and default with QT_TRANSLATE_NOOP3 and hands it to translated(). At run time the
 * macro only forms that pair; its first argument, "Kielet", tells Qt's extraction tool which
 * context to list the text under. Nothing is cached, so each call asks the translators installed
 * at that moment, and a translator installed later shows in the next text fetched. The functions
 * stand in order of their names, here as in kielet.h.
 */
#include "core/kielet.h"

#include "core/localisedtext.h"

#include <QtGlobal>

namespace Kielet {

// translated() looks under its own fixed context "Kielet", so the context named in the macro has
// to stay the same, or the extracted entries are never found. Untranslated, this text comes back
// as its empty default.
QString loc_20cm() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_20cm", ""));
}
// Traced: with no translation the lookup gives back "loc_aika", which equals the name, so "Time"
// is returned; a translation reading "Aika" is returned as it stands.
QString loc_aika() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_aika", "Time"));
}
QString loc_alkusyvyys() {
    // The unit in brackets and the colon are part of the text, so a translation carries its own.
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_alkusyvyys", "Start depth (cm):"));
}
QString loc_all() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_all", "All"));
}
QString loc_aloitustieto() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_aloitustieto", "Start info"));
}
QString loc_bar() {
    // A translation reading exactly "loc_bar" cannot be told from a missing one, and the default
    // "bar" is given instead.
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_bar", "bar"));
}
QString loc_browse() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_browse", "Browse"));
}
QString loc_close() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_close", "Close"));
}
QString loc_config() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_config", "Config"));
}
QString loc_connected() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_connected", "Connected"));
}
QString loc_connectvornuwifi() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_connectvornuwifi", "Connect VornU WiFi"));
}
QString loc_dataimported() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_dataimported", "Data imported"));
}
QString loc_date() {
    // A colon, as here, sits inside the text, while texts such as loc_info carry none.
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_date", "Date:"));
}
QString loc_delete() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_delete", "Delete"));
}
QString loc_device() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_device", "Device"));
}
QString loc_devicenotfound() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_devicenotfound", "Device not found."));
}
QString loc_download() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_download", "Download"));
}
QString loc_drillingnotready() {
    // The literal is one text even though it is split over two lines; the full stop belongs to it.
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_drillingnotready",
                                         "The sounding is not complete and was not saved."));
}
QString loc_emptycable() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_emptycable", "Empty reading cable."));
}
QString loc_erroraccessingfile() {
    return translated(
        QT_TRANSLATE_NOOP3("Kielet", "loc_erroraccessingfile", "Error accessing file"));
}
QString loc_export() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_export", "Export"));
}
QString loc_graph() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_graph", "Graph"));
}
QString loc_hmennensyvyytta() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_hmennensyvyytta", "HM before depth"));
}
QString loc_huokospaine() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_huokospaine", "Pore water pressure"));
}
QString loc_huokospainelb() {
    // Differs from loc_huokospaine's default only in the underscore that takes the place of the
    // second space.
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_huokospainelb", "Pore water_pressure"));
}
QString loc_huuhtelupaine() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_huuhtelupaine", "Spool pressure"));
}
QString loc_info() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_info", "Info"));
}
QString loc_infra() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_infra", "Infra"));
}
QString loc_iskut() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_iskut", "Hits"));
}
QString loc_jobnumber() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_jobnumber", "Job number:"));
}
QString loc_jobpoint() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_jobpoint", "Jobs / Points"));
}
QString loc_joskn() {
    // The comparison sign belongs to the text, so the translation decides where it stands.
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_joskn", "If kN >"));
}
QString loc_karjenpintaala() {
    // Its unit comes from loc_karjenpintaala1, so the label and the unit are translated apart.
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_karjenpintaala", "Cone area:"));
}
QString loc_karjenpintaala1() {
    // The "²" is not ASCII: both the lookup and translated()'s fallback read the literal as UTF-8,
    // so the source file has to hold it in that encoding.
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_karjenpintaala1", "cm²"));
}
QString loc_karki() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_karki", "Cone friction"));
}
QString loc_karkilb() {
    // Looked up under its own name, so its translation is separate from loc_karki's, although the
    // two defaults differ only in the underscore.
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_karkilb", "Cone_friction"));
}
QString loc_kasittelija() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_kasittelija", "Handler:"));
}
QString loc_kg() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_kg", "kg"));
}
QString loc_kn() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_kn", "kN"));
}
QString loc_kommentti() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_kommentti", "Comment"));
}
QString loc_koordinaattijarjestelma() {
    return translated(
        QT_TRANSLATE_NOOP3("Kielet", "loc_koordinaattijarjestelma", "Coordinate system:"));
}
QString loc_korkeusjarjestelma() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_korkeusjarjestelma", "Depth system:"));
}
QString loc_lopetustieto() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_lopetustieto", "Stop info"));
}
QString loc_m() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_m", "m"));
}
QString loc_machinenumber() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_machinenumber", "Machine number:"));
}
QString loc_new() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_new", "New"));
}
QString loc_nm1() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_nm1", "Nm"));
}
QString loc_nonewdata() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_nonewdata", "No new data"));
}
QString loc_nopeus() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_nopeus", "Penetration speed"));
}
QString loc_notconnected() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_notconnected", "Not connected"));
}
QString loc_open() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_open", "Open"));
}
QString loc_painokairaniskut() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_painokairaniskut", "Painokairan iskut"));
}
QString loc_pointnumber() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_pointnumber", "Point number:"));
}
QString loc_poytakirja() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_poytakirja", "Transcript:"));
}
QString loc_print() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_print", "Print"));
}
QString loc_projectname() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_projectname", "Project name:"));
}
QString loc_puolikierros() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_puolikierros", "Half rotation"));
}
QString loc_pyoritys() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_pyoritys", "Rotation"));
}
QString loc_read() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_read", "Read"));
}
QString loc_readingdata() {
    // The three dots are three full stops, not one ellipsis character, so this default stays
    // ASCII.
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_readingdata", "Reading data..."));
}
QString loc_recordsskipped() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_recordsskipped",
                                         "Some incomplete records were not imported."));
}
QString loc_refresh() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_refresh", "Refresh"));
}
QString loc_rpm() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_rpm", "rpm"));
}
QString loc_s() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_s", "s"));
}
// Translated apart from loc_s, since the lookup goes by name and not by the default text.
QString loc_s20cm() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_s20cm", "s/20cm"));
}
QString loc_save() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_save", "Save"));
}
QString loc_saved() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_saved", "Saved"));
}
QString loc_searchingdevice() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_searchingdevice", "Searching device..."));
}
QString loc_selectall() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_selectall", "Select All"));
}
QString loc_show() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_show", "Show"));
}
QString loc_syvyys() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_syvyys", "Depth"));
}
QString loc_syvyysm() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_syvyysm", "Depth (m)"));
}
QString loc_tangonpaino() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_tangonpaino", "Tangonpaino:"));
}
// The unit for loc_tangonpaino, kept as a text of its own like loc_karjenpintaala1.
QString loc_tangonpaino1() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_tangonpaino1", "kg/m"));
}
QString loc_tarkastaja() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_tarkastaja", "Supervisor:"));
}
QString loc_tarkkapainokaira() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_tarkkapainokaira", "Tarkka painokaira"));
}
QString loc_tekla() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_tekla", "Tekla"));
}
QString loc_teklatofolder() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_teklatofolder", "Save to folder:"));
}
// Each call fetches the text afresh, so a caller that keeps the QString keeps the language of the
// moment it was fetched.
QString loc_user() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_user", "User:"));
}
QString loc_vaanto() {
    // The name's "ää" and "ö" go through the same UTF-8 reading, in the lookup and in
    // translated()'s comparison with the name, so a translation file has to hold the key with
    // those letters.
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_vääntö", "Torque"));
}
QString loc_vaippavastus() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_vaippavastus", "Skin friction"));
}
QString loc_vaippavastuslb() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_vaippavastuslb", "Skin_friction"));
}
QString loc_voima() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_voima", "Force"));
}
QString loc_vornu1() {
    // The bracketed connection kind belongs to the text and is translated with it.
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_vornu1", "Vornu 1 (Serialport)"));
}
QString loc_vornu2() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_vornu2", "Vornu 2 (WiFi)"));
}
QString loc_wingmemory() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_wingmemory", "Wingdrilling memory"));
}
QString loc_xaxel() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_xaxel", "X-axel"));
}
QString loc_xcoord() {
    // The three coordinate labels have names of their own, so each needs its own translation.
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_xcoord", "X-coodinate:"));
}
QString loc_ycoord() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_ycoord", "Y-coodinate:"));
}
QString loc_youreallywanttodeleteselecteddrillings() {
    // Name and default are each one literal, wrapped only for width; the question mark is part of
    // the text.
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_youreallywanttodeleteselecteddrillings",
                                         "You really want to delete selected drillings?"));
}
QString loc_zcoord() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_zcoord", "Z-coodinate:"));
}
// The "1/1" is fixed text, not a value filled in, so a translation carries it itself.
QString loc_zoom() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_zoom", "Zoom 1/1"));
}
QString loc_zoomin() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_zoomin", "Zoom In"));
}
QString loc_zoomout() {
    return translated(QT_TRANSLATE_NOOP3("Kielet", "loc_zoomout", "Zoom Out"));
}

} // namespace Kielet
