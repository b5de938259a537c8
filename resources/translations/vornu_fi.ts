<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>Kielet</name>
    <message>
        <source>loc_20cm</source>
        <translation>kpl/20cm</translation>
    </message>
    <message>
        <source>loc_aika</source>
        <comment>Time</comment>
        <translation>Aika</translation>
    </message>
    <message>
        <source>loc_alkusyvyys</source>
        <comment>Start depth (cm):</comment>
        <translation>Alkusyvyys (cm):</translation>
    </message>
    <message>
        <source>loc_all</source>
        <comment>All</comment>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>loc_aloitustieto</source>
        <comment>Start info</comment>
        <translation>Aloitustieto</translation>
    </message>
    <message>
        <source>loc_bar</source>
        <comment>bar</comment>
        <translation>bar</translation>
    </message>
    <message>
        <source>loc_browse</source>
        <comment>Browse</comment>
        <translation>Selaa</translation>
    </message>
    <message>
        <source>loc_close</source>
        <comment>Close</comment>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>loc_config</source>
        <comment>Config</comment>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>loc_connected</source>
        <comment>Connected</comment>
        <translation>Yhdistetty</translation>
    </message>
    <message>
        <source>loc_connectvornuwifi</source>
        <comment>Connect VornU WiFi</comment>
        <translation>Yhdistä VornU:n WiFi-verkkoon</translation>
    </message>
    <message>
        <source>loc_dataimported</source>
        <comment>Data imported</comment>
        <translation>Tiedot tuotu</translation>
    </message>
    <message>
        <source>loc_date</source>
        <comment>Date:</comment>
        <translation>Päivämäärä:</translation>
    </message>
    <message>
        <source>loc_delete</source>
        <comment>Delete</comment>
        <translation>Poista</translation>
    </message>
    <message>
        <source>loc_device</source>
        <comment>Device</comment>
        <translation>Laite</translation>
    </message>
    <message>
        <source>loc_devicenotfound</source>
        <comment>Device not found.</comment>
        <translation>Laitetta ei löytynyt.</translation>
    </message>
    <message>
        <source>loc_download</source>
        <comment>Download</comment>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>loc_drillingnotready</source>
        <comment>The sounding is not complete and was not saved.</comment>
        <translation>Kairaus ei ole valmis, eikä sitä tallennettu.</translation>
    </message>
    <message>
        <source>loc_emptycable</source>
        <comment>Empty reading cable.</comment>
        <translation>Lukukaapeli on tyhjä.</translation>
    </message>
    <message>
        <source>loc_erroraccessingfile</source>
        <comment>Error accessing file</comment>
        <translation>Virhe tiedoston käsittelyssä</translation>
    </message>
    <message>
        <source>loc_export</source>
        <comment>Export</comment>
        <translation>Vie</translation>
    </message>
    <message>
        <source>loc_graph</source>
        <comment>Graph</comment>
        <translation>Kuvaaja</translation>
    </message>
    <message>
        <source>loc_hmennensyvyytta</source>
        <comment>HM before depth</comment>
        <translation>HM ennen syvyyttä</translation>
    </message>
    <message>
        <source>loc_huokospaine</source>
        <comment>Pore water pressure</comment>
        <translation>Huokosvedenpaine</translation>
    </message>
    <message>
        <source>loc_huokospainelb</source>
        <comment>Pore water_pressure</comment>
        <translation>Huokosveden-_paine</translation>
    </message>
    <message>
        <source>loc_huuhtelupaine</source>
        <comment>Spool pressure</comment>
        <translation>Huuhtelupaine</translation>
    </message>
    <message>
        <source>loc_info</source>
        <comment>Info</comment>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>loc_infra</source>
        <comment>Infra</comment>
        <translation>Infra</translation>
    </message>
    <message>
        <source>loc_iskut</source>
        <comment>Hits</comment>
        <translation>Iskut</translation>
    </message>
    <message>
        <source>loc_jobnumber</source>
        <comment>Job number:</comment>
        <translation>Työnumero:</translation>
    </message>
    <message>
        <source>loc_jobpoint</source>
        <comment>Jobs / Points</comment>
        <translation>Työt / Pisteet</translation>
    </message>
    <message>
        <source>loc_joskn</source>
        <comment>If kN &gt;</comment>
        <translation>Jos kN &gt;</translation>
    </message>
    <message>
        <source>loc_karjenpintaala</source>
        <comment>Cone area:</comment>
        <translation>Kärjen pinta-ala:</translation>
    </message>
    <message>
        <source>loc_karjenpintaala1</source>
        <comment>cm²</comment>
        <translation>cm²</translation>
    </message>
    <message>
        <source>loc_karki</source>
        <comment>Cone friction</comment>
        <translation>Kärkivastus</translation>
    </message>
    <message>
        <source>loc_karkilb</source>
        <comment>Cone_friction</comment>
        <translation>Kärki-_vastus</translation>
    </message>
    <message>
        <source>loc_kasittelija</source>
        <comment>Handler:</comment>
        <translation>Käsittelijä:</translation>
    </message>
    <message>
        <source>loc_kg</source>
        <comment>kg</comment>
        <translation>kg</translation>
    </message>
    <message>
        <source>loc_kn</source>
        <comment>kN</comment>
        <translation>kN</translation>
    </message>
    <message>
        <source>loc_kommentti</source>
        <comment>Comment</comment>
        <translation>Kommentti</translation>
    </message>
    <message>
        <source>loc_koordinaattijarjestelma</source>
        <comment>Coordinate system:</comment>
        <translation>Koordinaattijärjestelmä:</translation>
    </message>
    <message>
        <source>loc_korkeusjarjestelma</source>
        <comment>Depth system:</comment>
        <translation>Korkeusjärjestelmä:</translation>
    </message>
    <message>
        <source>loc_lopetustieto</source>
        <comment>Stop info</comment>
        <translation>Lopetustieto</translation>
    </message>
    <message>
        <source>loc_m</source>
        <comment>m</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>loc_machinenumber</source>
        <comment>Machine number:</comment>
        <translation>Konenumero:</translation>
    </message>
    <message>
        <source>loc_new</source>
        <comment>New</comment>
        <translation>Uudet</translation>
    </message>
    <message>
        <source>loc_nm1</source>
        <comment>Nm</comment>
        <translation>Nm</translation>
    </message>
    <message>
        <source>loc_nonewdata</source>
        <comment>No new data</comment>
        <translation>Ei uusia tietoja</translation>
    </message>
    <message>
        <source>loc_nopeus</source>
        <comment>Penetration speed</comment>
        <translation>Tunkeutumisnopeus</translation>
    </message>
    <message>
        <source>loc_notconnected</source>
        <comment>Not connected</comment>
        <translation>Ei yhteyttä</translation>
    </message>
    <message>
        <source>loc_open</source>
        <comment>Open</comment>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>loc_painokairaniskut</source>
        <comment>Painokairan iskut</comment>
        <translation>Painokairan iskut</translation>
    </message>
    <message>
        <source>loc_pointnumber</source>
        <comment>Point number:</comment>
        <translation>Pistenumero:</translation>
    </message>
    <message>
        <source>loc_poytakirja</source>
        <comment>Transcript:</comment>
        <translation>Pöytäkirja:</translation>
    </message>
    <message>
        <source>loc_print</source>
        <comment>Print</comment>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>loc_projectname</source>
        <comment>Project name:</comment>
        <translation>Projektin nimi:</translation>
    </message>
    <message>
        <source>loc_puolikierros</source>
        <comment>Half rotation</comment>
        <translation>Puolikierrokset</translation>
    </message>
    <message>
        <source>loc_pyoritys</source>
        <comment>Rotation</comment>
        <translation>Pyöritys</translation>
    </message>
    <message>
        <source>loc_read</source>
        <comment>Read</comment>
        <translation>Lue</translation>
    </message>
    <message>
        <source>loc_readingdata</source>
        <comment>Reading data...</comment>
        <translation>Luetaan tietoja...</translation>
    </message>
    <message>
        <source>loc_recordsskipped</source>
        <comment>Some incomplete records were not imported.</comment>
        <translation>Joitakin keskeneräisiä tietueita ei tuotu.</translation>
    </message>
    <message>
        <source>loc_refresh</source>
        <comment>Refresh</comment>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>loc_rpm</source>
        <comment>rpm</comment>
        <translation>kierr/min</translation>
    </message>
    <message>
        <source>loc_s</source>
        <comment>s</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>loc_s20cm</source>
        <comment>s/20cm</comment>
        <translation>s/20cm</translation>
    </message>
    <message>
        <source>loc_save</source>
        <comment>Save</comment>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>loc_saved</source>
        <comment>Saved</comment>
        <translation>Tallennettu</translation>
    </message>
    <message>
        <source>loc_searchingdevice</source>
        <comment>Searching device...</comment>
        <translation>Etsitään laitetta...</translation>
    </message>
    <message>
        <source>loc_selectall</source>
        <comment>Select All</comment>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>loc_show</source>
        <comment>Show</comment>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>loc_syvyys</source>
        <comment>Depth</comment>
        <translation>Syvyys</translation>
    </message>
    <message>
        <source>loc_syvyysm</source>
        <comment>Depth (m)</comment>
        <translation>Syvyys (m)</translation>
    </message>
    <message>
        <source>loc_tangonpaino</source>
        <comment>Tangonpaino:</comment>
        <translation>Tangonpaino:</translation>
    </message>
    <message>
        <source>loc_tangonpaino1</source>
        <comment>kg/m</comment>
        <translation>kg/m</translation>
    </message>
    <message>
        <source>loc_tarkastaja</source>
        <comment>Supervisor:</comment>
        <translation>Tarkastaja:</translation>
    </message>
    <message>
        <source>loc_tarkkapainokaira</source>
        <comment>Tarkka painokaira</comment>
        <translation>Tarkka painokaira</translation>
    </message>
    <message>
        <source>loc_tekla</source>
        <comment>Tekla</comment>
        <translation>Tekla</translation>
    </message>
    <message>
        <source>loc_teklatofolder</source>
        <comment>Save to folder:</comment>
        <translation>Tallenna kansioon:</translation>
    </message>
    <message>
        <source>loc_user</source>
        <comment>User:</comment>
        <translation>Käyttäjä:</translation>
    </message>
    <message>
        <source>loc_vääntö</source>
        <comment>Torque</comment>
        <translation>Vääntö</translation>
    </message>
    <message>
        <source>loc_vaippavastus</source>
        <comment>Skin friction</comment>
        <translation>Vaippavastus</translation>
    </message>
    <message>
        <source>loc_vaippavastuslb</source>
        <comment>Skin_friction</comment>
        <translation>Vaippa-_vastus</translation>
    </message>
    <message>
        <source>loc_voima</source>
        <comment>Force</comment>
        <translation>Voima</translation>
    </message>
    <message>
        <source>loc_vornu1</source>
        <comment>Vornu 1 (Serialport)</comment>
        <translation>Vornu 1 (sarjaportti)</translation>
    </message>
    <message>
        <source>loc_vornu2</source>
        <comment>Vornu 2 (WiFi)</comment>
        <translation>Vornu 2 (WiFi)</translation>
    </message>
    <message>
        <source>loc_wingmemory</source>
        <comment>Wingdrilling memory</comment>
        <translation>Siipikairan muisti</translation>
    </message>
    <message>
        <source>loc_xaxel</source>
        <comment>X-axel</comment>
        <translation>X-akseli</translation>
    </message>
    <message>
        <source>loc_xcoord</source>
        <comment>X-coodinate:</comment>
        <translation>X-koordinaatti:</translation>
    </message>
    <message>
        <source>loc_ycoord</source>
        <comment>Y-coodinate:</comment>
        <translation>Y-koordinaatti:</translation>
    </message>
    <message>
        <source>loc_youreallywanttodeleteselecteddrillings</source>
        <comment>You really want to delete selected drillings?</comment>
        <translation>Haluatko varmasti poistaa valitut kairaukset?</translation>
    </message>
    <message>
        <source>loc_zcoord</source>
        <comment>Z-coodinate:</comment>
        <translation>Z-koordinaatti:</translation>
    </message>
    <message>
        <source>loc_zoom</source>
        <comment>Zoom 1/1</comment>
        <translation>Suurennus 1/1</translation>
    </message>
    <message>
        <source>loc_zoomin</source>
        <comment>Zoom In</comment>
        <translation>Lähennä</translation>
    </message>
    <message>
        <source>loc_zoomout</source>
        <comment>Zoom Out</comment>
        <translation>Loitonna</translation>
    </message>
    <message>
        <source>loc_maalaji000</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji001</source>
        <comment>Not selected</comment>
        <translation>Ei valittu</translation>
    </message>
    <message>
        <source>loc_maalaji010</source>
        <comment>Gr</comment>
        <translation>Sr</translation>
    </message>
    <message>
        <source>loc_maalaji011</source>
        <comment>Gravel</comment>
        <translation>Sora</translation>
    </message>
    <message>
        <source>loc_maalaji020</source>
        <translation>HSr</translation>
    </message>
    <message>
        <source>loc_maalaji021</source>
        <comment>Fine gravel</comment>
        <translation>Hieno sora</translation>
    </message>
    <message>
        <source>loc_maalaji030</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji031</source>
        <comment>Grainy gravel</comment>
        <translation>Keskikarkea sora</translation>
    </message>
    <message>
        <source>loc_maalaji040</source>
        <translation>KSr</translation>
    </message>
    <message>
        <source>loc_maalaji041</source>
        <comment>Coarse gravel</comment>
        <translation>Karkea sora</translation>
    </message>
    <message>
        <source>loc_maalaji050</source>
        <translation>hkSr</translation>
    </message>
    <message>
        <source>loc_maalaji051</source>
        <comment>Sandy gravel</comment>
        <translation>Hiekkainen sora</translation>
    </message>
    <message>
        <source>loc_maalaji060</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji061</source>
        <comment>Humus gravel</comment>
        <translation>Multainen sora</translation>
    </message>
    <message>
        <source>loc_maalaji070</source>
        <translation>Hk</translation>
    </message>
    <message>
        <source>loc_maalaji071</source>
        <comment>Sand</comment>
        <translation>Hiekka</translation>
    </message>
    <message>
        <source>loc_maalaji080</source>
        <translation>HHk</translation>
    </message>
    <message>
        <source>loc_maalaji081</source>
        <comment>Fine sand</comment>
        <translation>Hieno hiekka</translation>
    </message>
    <message>
        <source>loc_maalaji090</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji091</source>
        <comment>Grainy sand</comment>
        <translation>Keskikarkea hiekka</translation>
    </message>
    <message>
        <source>loc_maalaji100</source>
        <translation>KHk</translation>
    </message>
    <message>
        <source>loc_maalaji101</source>
        <comment>Coarse sand</comment>
        <translation>Karkea hiekka</translation>
    </message>
    <message>
        <source>loc_maalaji110</source>
        <translation>srHk</translation>
    </message>
    <message>
        <source>loc_maalaji111</source>
        <comment>Gravel sand</comment>
        <translation>Sorainen hiekka</translation>
    </message>
    <message>
        <source>loc_maalaji120</source>
        <translation>siHk</translation>
    </message>
    <message>
        <source>loc_maalaji121</source>
        <comment>Silty sand</comment>
        <translation>Silttinen hiekka</translation>
    </message>
    <message>
        <source>loc_maalaji130</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji131</source>
        <comment>Humus sand</comment>
        <translation>Multainen hiekka</translation>
    </message>
    <message>
        <source>loc_maalaji140</source>
        <translation>Mr</translation>
    </message>
    <message>
        <source>loc_maalaji141</source>
        <comment>Moraine</comment>
        <translation>Moreeni</translation>
    </message>
    <message>
        <source>loc_maalaji150</source>
        <translation>SrMr</translation>
    </message>
    <message>
        <source>loc_maalaji151</source>
        <comment>Gravel moraine</comment>
        <translation>Soramoreeni</translation>
    </message>
    <message>
        <source>loc_maalaji160</source>
        <translation>hkSrMr</translation>
    </message>
    <message>
        <source>loc_maalaji161</source>
        <comment>Sandy gravel moraine</comment>
        <translation>Hiekkainen soramoreeni</translation>
    </message>
    <message>
        <source>loc_maalaji170</source>
        <translation>HkMr</translation>
    </message>
    <message>
        <source>loc_maalaji171</source>
        <comment>Sandy moraine</comment>
        <translation>Hiekkamoreeni</translation>
    </message>
    <message>
        <source>loc_maalaji180</source>
        <translation>siHkMr</translation>
    </message>
    <message>
        <source>loc_maalaji181</source>
        <comment>Silty sandy moraine</comment>
        <translation>Silttinen hiekkamoreeni</translation>
    </message>
    <message>
        <source>loc_maalaji190</source>
        <translation>srHkMr</translation>
    </message>
    <message>
        <source>loc_maalaji191</source>
        <comment>Gravel sandy moraine</comment>
        <translation>Sorainen hiekkamoreeni</translation>
    </message>
    <message>
        <source>loc_maalaji200</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji201</source>
        <comment>Humus sandy moraine</comment>
        <translation>Multainen hiekkamoreeni</translation>
    </message>
    <message>
        <source>loc_maalaji210</source>
        <translation>SiMr</translation>
    </message>
    <message>
        <source>loc_maalaji211</source>
        <comment>Silty moraine</comment>
        <translation>Silttimoreeni</translation>
    </message>
    <message>
        <source>loc_maalaji220</source>
        <translation>hkSiMr</translation>
    </message>
    <message>
        <source>loc_maalaji221</source>
        <comment>Sandy silty moraine</comment>
        <translation>Hiekkainen silttimoreeni</translation>
    </message>
    <message>
        <source>loc_maalaji230</source>
        <translation>saSiMr</translation>
    </message>
    <message>
        <source>loc_maalaji231</source>
        <comment>Clay silty moraine</comment>
        <translation>Savinen silttimoreeni</translation>
    </message>
    <message>
        <source>loc_maalaji240</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji241</source>
        <comment>Humus silty moraine</comment>
        <translation>Multainen silttimoreeni</translation>
    </message>
    <message>
        <source>loc_maalaji250</source>
        <translation>Si</translation>
    </message>
    <message>
        <source>loc_maalaji251</source>
        <comment>Silt</comment>
        <translation>Siltti</translation>
    </message>
    <message>
        <source>loc_maalaji260</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji261</source>
        <comment>Fine silt</comment>
        <translation>Hieno siltti</translation>
    </message>
    <message>
        <source>loc_maalaji270</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji271</source>
        <comment>Grainy silt</comment>
        <translation>Keskikarkea siltti</translation>
    </message>
    <message>
        <source>loc_maalaji280</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji281</source>
        <comment>Coarse silt</comment>
        <translation>Karkea siltti</translation>
    </message>
    <message>
        <source>loc_maalaji290</source>
        <translation>hkSi</translation>
    </message>
    <message>
        <source>loc_maalaji291</source>
        <comment>Sandy silt</comment>
        <translation>Hiekkainen siltti</translation>
    </message>
    <message>
        <source>loc_maalaji300</source>
        <translation>saSi</translation>
    </message>
    <message>
        <source>loc_maalaji301</source>
        <comment>Clay silt</comment>
        <translation>Savinen siltti</translation>
    </message>
    <message>
        <source>loc_maalaji310</source>
        <translation>ljSi</translation>
    </message>
    <message>
        <source>loc_maalaji311</source>
        <comment>Sludge silt</comment>
        <translation>Liejuinen siltti</translation>
    </message>
    <message>
        <source>loc_maalaji320</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>loc_maalaji321</source>
        <comment>Clay</comment>
        <translation>Savi</translation>
    </message>
    <message>
        <source>loc_maalaji330</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji331</source>
        <comment>Thin clay</comment>
        <translation>Laiha savi</translation>
    </message>
    <message>
        <source>loc_maalaji340</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji341</source>
        <comment>Thick clay</comment>
        <translation>Lihava savi</translation>
    </message>
    <message>
        <source>loc_maalaji350</source>
        <translation>LjSa</translation>
    </message>
    <message>
        <source>loc_maalaji351</source>
        <comment>Sludge clay</comment>
        <translation>Liejusavi</translation>
    </message>
    <message>
        <source>loc_maalaji360</source>
        <translation>Lj</translation>
    </message>
    <message>
        <source>loc_maalaji361</source>
        <comment>Sludge</comment>
        <translation>Lieju</translation>
    </message>
    <message>
        <source>loc_maalaji370</source>
        <translation>siLj</translation>
    </message>
    <message>
        <source>loc_maalaji371</source>
        <comment>Silty sludge</comment>
        <translation>Silttinen lieju</translation>
    </message>
    <message>
        <source>loc_maalaji380</source>
        <translation>saLj</translation>
    </message>
    <message>
        <source>loc_maalaji381</source>
        <comment>Clay sludge</comment>
        <translation>Savinen lieju</translation>
    </message>
    <message>
        <source>loc_maalaji390</source>
        <translation>Tv</translation>
    </message>
    <message>
        <source>loc_maalaji391</source>
        <comment>Peat</comment>
        <translation>Turve</translation>
    </message>
    <message>
        <source>loc_maalaji400</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji401</source>
        <comment>Raw peat</comment>
        <translation>Maatumaton turve</translation>
    </message>
    <message>
        <source>loc_maalaji410</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji411</source>
        <comment>Moderately grounded peat</comment>
        <translation>Keskinkertaisesti maatunut turve</translation>
    </message>
    <message>
        <source>loc_maalaji420</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji421</source>
        <comment>Grounded peat</comment>
        <translation>Maatunut turve</translation>
    </message>
    <message>
        <source>loc_maalaji430</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji431</source>
        <comment>Mold</comment>
        <translation>Multa</translation>
    </message>
    <message>
        <source>loc_maalaji440</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji441</source>
        <comment>Humus</comment>
        <translation>Humus</translation>
    </message>
    <message>
        <source>loc_maalaji450</source>
        <translation>Ta</translation>
    </message>
    <message>
        <source>loc_maalaji451</source>
        <comment>Fill</comment>
        <translation>Täyttö</translation>
    </message>
    <message>
        <source>loc_maalaji460</source>
        <translation>Ka</translation>
    </message>
    <message>
        <source>loc_maalaji461</source>
        <comment>Rock</comment>
        <translation>Kallio</translation>
    </message>
    <message>
        <source>loc_maalaji470</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>loc_maalaji471</source>
        <comment>Stones</comment>
        <translation>Kivet</translation>
    </message>
    <message>
        <source>loc_maalaji480</source>
        <translation>Lo</translation>
    </message>
    <message>
        <source>loc_maalaji481</source>
        <comment>Boulders</comment>
        <translation>Lohkareet</translation>
    </message>
    <message>
        <source>loc_maalaji490</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji491</source>
        <comment>Water</comment>
        <translation>Vesi</translation>
    </message>
    <message>
        <source>loc_maalaji500</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji501</source>
        <comment>Indeterminate</comment>
        <translation>Määrittämätön</translation>
    </message>
    <message>
        <source>loc_maalaji510</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji511</source>
        <comment>Not drawn</comment>
        <translation>Näytettä ei otettu</translation>
    </message>
    <message>
        <source>loc_maalaji520</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji521</source>
        <comment>Through drilled</comment>
        <translation>Läpiporattu</translation>
    </message>
    <message>
        <source>loc_maalaji530</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji531</source>
        <comment>Air</comment>
        <translation>Ilma</translation>
    </message>
    <message>
        <source>loc_maalaji540</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji541</source>
        <comment>Gap</comment>
        <translation>Ontelo</translation>
    </message>
    <message>
        <source>loc_maalaji550</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji551</source>
        <comment>Waste</comment>
        <translation>Jäte</translation>
    </message>
    <message>
        <source>loc_maalaji560</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji561</source>
        <comment>Concrete</comment>
        <translation>Betoni</translation>
    </message>
    <message>
        <source>loc_maalaji570</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji571</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji580</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji581</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji590</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji591</source>
        <translation></translation>
    </message>
    <message>
        <source>loc_maalaji</source>
        <comment>Soil type</comment>
        <translation>Maalaji</translation>
    </message>
</context>
</TS>
