#pragma once

#include <QString>

// The localisable texts of the user interface, one operation per text, each in the system
// language's translation or its built-in English default. Each text is looked up under the
// context "Kielet" by its operation's name; `loc_vaanto` is looked up as "loc_vääntö".
//
// Texts ending in "lb" hold the axis title of their sibling with one "_" where the chart breaks
// the title into two lines. `loc_20cm` has the empty text as its default.
namespace Kielet {

QString loc_20cm();
QString loc_aika();
QString loc_alkusyvyys();
QString loc_all();
QString loc_aloitustieto();
QString loc_bar();
QString loc_browse();
QString loc_close();
QString loc_config();
QString loc_connected();
QString loc_connectvornuwifi();
QString loc_dataimported();
QString loc_date();
QString loc_delete();
QString loc_device();
QString loc_devicenotfound();
QString loc_download();
QString loc_drillingnotready();
QString loc_emptycable();
QString loc_erroraccessingfile();
QString loc_export();
QString loc_graph();
QString loc_hmennensyvyytta();
QString loc_huokospaine();
QString loc_huokospainelb();
QString loc_huuhtelupaine();
QString loc_info();
QString loc_infra();
QString loc_iskut();
QString loc_jobnumber();
QString loc_jobpoint();
QString loc_joskn();
QString loc_karjenpintaala();
QString loc_karjenpintaala1();
QString loc_karki();
QString loc_karkilb();
QString loc_kasittelija();
QString loc_kg();
QString loc_kn();
QString loc_kommentti();
QString loc_koordinaattijarjestelma();
QString loc_korkeusjarjestelma();
QString loc_lopetustieto();
QString loc_m();
QString loc_machinenumber();
QString loc_new();
QString loc_nm1();
QString loc_nonewdata();
QString loc_nopeus();
QString loc_notconnected();
QString loc_open();
QString loc_painokairaniskut();
QString loc_pointnumber();
QString loc_poytakirja();
QString loc_print();
QString loc_projectname();
QString loc_puolikierros();
QString loc_pyoritys();
QString loc_read();
QString loc_readingdata();
QString loc_recordsskipped();
QString loc_refresh();
QString loc_rpm();
QString loc_s();
QString loc_s20cm();
QString loc_save();
QString loc_saved();
QString loc_searchingdevice();
QString loc_selectall();
QString loc_show();
QString loc_syvyys();
QString loc_syvyysm();
QString loc_tangonpaino();
QString loc_tangonpaino1();
QString loc_tarkastaja();
QString loc_tarkkapainokaira();
QString loc_tekla();
QString loc_teklatofolder();
QString loc_user();
QString loc_vaanto();
QString loc_vaippavastus();
QString loc_vaippavastuslb();
QString loc_voima();
QString loc_vornu1();
QString loc_vornu2();
QString loc_wingmemory();
QString loc_xaxel();
QString loc_xcoord();
QString loc_ycoord();
QString loc_youreallywanttodeleteselecteddrillings();
QString loc_zcoord();
QString loc_zoom();
QString loc_zoomin();
QString loc_zoomout();

} // namespace Kielet
