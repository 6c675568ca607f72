<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu_ES" sourcelanguage="es_ES">
<context>
    <name>Archivos</name>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>es una carpeta</source>
        <translation>karpeta bat da</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no es un archivo normal, sino un dispositivo</source>
        <translation>ez da fitxategi arrunta, gailu bat baizik</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no es un archivo normal, sino una tubería (FIFO)</source>
        <translation>ez da fitxategi arrunta, kanalizazio bat (FIFO) baizik</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no es un archivo normal, sino un socket</source>
        <translation>ez da fitxategi arrunta, socket bat baizik</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>falta el nombre del archivo</source>
        <translation>fitxategiaren izena falta da</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no queda espacio en el disco</source>
        <translation>ez dago lekurik diskoan</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>se ha agotado la cuota de disco</source>
        <translation>diskoko kuota agortu da</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>permiso denegado</source>
        <translation>baimena ukatu da</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>el disco es de solo lectura</source>
        <translation>diskoa irakurtzeko soilik da</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>la carpeta no existe</source>
        <translation>karpeta ez dago</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>bidearen zati bat ez da karpeta</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>hay demasiados enlaces simbólicos</source>
        <translation>esteka sinboliko gehiegi daude</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>el nombre es demasiado largo</source>
        <translation>izena luzeegia da</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>el archivo sería demasiado grande</source>
        <translation>fitxategia handiegia izango litzateke</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>error de lectura o escritura del disco</source>
        <translation>diskoaren irakurketa- edo idazketa-errorea</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>hay demasiados archivos abiertos</source>
        <translation>fitxategi ireki gehiegi daude</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no está abierto para escribir</source>
        <translation>ez dago idazteko irekita</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>el archivo está en uso</source>
        <translation>fitxategia erabiltzen ari dira</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>error del sistema número %1</source>
        <translation>sistemaren %1. errorea</translation>
    </message>
</context>
<context>
    <name>Construcciones</name>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>I (%1, %2, %3) en el primer bisector</source>
        <translation>I (%1, %2, %3) lehen bisektorean</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>J (%1, %2, %3) en el segundo bisector</source>
        <translation>J (%1, %2, %3) bigarren bisektorean</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>paralela al primer bisector</source>
        <translation>lehen bisektorearen paraleloa</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>paralela al segundo bisector</source>
        <translation>bigarren bisektorearen paraleloa</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>contenida en el primer bisector</source>
        <translation>lehen bisektorean dago</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>contenida en el segundo bisector</source>
        <translation>bigarren bisektorean dago</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>A y B coinciden: no hay recta</source>
        <translation>A eta B bat datoz: ez dago zuzenik</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>Verdadera magnitud %1; α = %2°, β = %3°</source>
        <translation>Egiazko luzera %1; α = %2°, β = %3°</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>C (%1, %2, %3), en un plano de proyección, vista</source>
        <translation>C (%1, %2, %3), proiekzio-plano batean, ikusgai</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>C (%1, %2, %3), en un plano de proyección, oculta</source>
        <translation>C (%1, %2, %3), proiekzio-plano batean, ezkutuan</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>C (%1, %2, %3), cuadrante %4, vista</source>
        <translation>C (%1, %2, %3), %4. koadrantea, ikusgai</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>C (%1, %2, %3), cuadrante %4, oculta</source>
        <translation>C (%1, %2, %3), %4. koadrantea, ezkutuan</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>,</source>
        <translation>,</translation>
    </message>
</context>
<context>
    <name>Construir</name>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1 es la proyección horizontal de %2: está en la referencia de su abscisa, a su alejamiento de la línea de tierra (por debajo si es positivo).</source>
        <translation>%1 %2 puntuaren proiekzio horizontala da: bere abzisako erreferentzia-lerroan dago, lur-lerrotik bere urruntasuna adinako distantziara (azpian, positiboa bada).</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1 es la proyección vertical de %2: está en la referencia de su abscisa, a su cota de la línea de tierra (por encima si es positiva).</source>
        <translation>%1 %2 puntuaren proiekzio bertikala da: bere abzisako erreferentzia-lerroan dago, lur-lerrotik bere kota adinako distantziara (gainean, positiboa bada).</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta no tiene traza horizontal: es paralela al plano horizontal, su cota no cambia.</source>
        <translation>Zuzen honek ez du aztarna horizontalik: plano horizontalarekiko paraleloa da, bere kota ez da aldatzen.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta no tiene traza vertical: es paralela al plano vertical, su alejamiento no cambia.</source>
        <translation>Zuzen honek ez du aztarna bertikalik: plano bertikalarekiko paraleloa da, bere urruntasuna ez da aldatzen.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>En una recta de perfil las trazas se hallan con su tercera proyección y vuelven a la referencia común de A y B.</source>
        <translation>Profileko zuzen batean aztarnak bere hirugarren proiekzioarekin aurkitzen dira, eta A eta B-ren erreferentzia-lerro komunera itzultzen dira.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1 está donde la proyección vertical corta a la línea de tierra; %2, sobre la proyección horizontal, en la referencia que pasa por %1.</source>
        <translation>%1 proiekzio bertikalak lur-lerroa ebakitzen duen tokian dago; %2, proiekzio horizontalaren gainean, %1 puntutik igarotzen den erreferentzia-lerroan.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1 está donde la proyección horizontal corta a la línea de tierra; %2, sobre la proyección vertical, en la referencia que pasa por %1.</source>
        <translation>%1 proiekzio horizontalak lur-lerroa ebakitzen duen tokian dago; %2, proiekzio bertikalaren gainean, %1 puntutik igarotzen den erreferentzia-lerroan.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Dibuje las proyecciones de A y B, las trazas de la recta y los extremos de su tramo visto. Pulse en el dibujo, o mueva el cursor con las flechas y pulse Intro.</source>
        <translation>Marraztu A eta B-ren proiekzioak, zuzenaren aztarnak eta ikusten den zatiaren muturrak. Egin klik marrazkian, edo mugitu kurtsorea geziekin eta sakatu Sartu.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>tramo visto (1)</source>
        <translation>ikusten den zatia (1)</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>tramo visto (2)</source>
        <translation>ikusten den zatia (2)</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta no pasa por el primer cuadrante: no tiene tramo visto.</source>
        <translation>Zuzen hau ez da lehen koadrantetik igarotzen: ez du ikusten den zatirik.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta pasa por el primer cuadrante: tiene tramo visto.</source>
        <translation>Zuzen hau lehen koadrantetik igarotzen da: ikusten den zati bat du.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Ese extremo del tramo visto ya está marcado: marque el otro.</source>
        <translation>Ikusten den zatiaren mutur hori markatuta dago jada: markatu bestea.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>El tramo visto es el del primer cuadrante, con alejamiento y cota positivos: acaba en una traza, o en el borde del dibujo donde sigue sin fin.</source>
        <translation>Ikusten den zatia lehen koadrantekoa da, urruntasun eta kota positiboekin: aztarna batean amaitzen da, edo marrazkiaren ertzean, amaierarik gabe jarraitzen duen tokian.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta sí tiene traza horizontal: su proyección vertical corta a la línea de tierra.</source>
        <translation>Zuzen honek badu aztarna horizontala: bere proiekzio bertikalak lur-lerroa ebakitzen du.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta sí tiene traza vertical: su proyección horizontal corta a la línea de tierra.</source>
        <translation>Zuzen honek badu aztarna bertikala: bere proiekzio horizontalak lur-lerroa ebakitzen du.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1: correcto.</source>
        <translation>%1: ondo.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1: no es correcto. %2</source>
        <translation>%1: ez dago ondo. %2</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Const&amp;ruir</source>
        <translation>Eraiku&amp;ntza</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Modo: construir la solución en el dibujo</source>
        <translation>Modua: ebazpena marrazkian eraiki</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Dibujo para construir la solución</source>
        <translation>Ebazpena eraikitzeko marrazkia</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Pulse donde va el elemento, o mueva el cursor con las flechas (con Mayús, de diez en diez) y pulse Intro.</source>
        <translation>Egin klik elementua doan tokian, edo mugitu kurtsorea geziekin (Maius teklarekin, hamarnaka) eta sakatu Sartu.</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>No t&amp;iene</source>
        <translation>Ez d&amp;u</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>El elemento elegido no existe: traza que falta o ningún tramo visto</source>
        <translation>Aukeratutako elementua ez dago: falta den aztarna bat, edo ikusten den zatirik ez</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Colocar %1</source>
        <translation>Kokatu %1</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Pistas</source>
        <translation>Pistak</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Elemento que se coloca</source>
        <translation>Kokatzen ari den elementua</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Elemento que se coloca: %1</source>
        <translation>Kokatzen ari den elementua: %1</translation>
    </message>
</context>
<context>
    <name>Decimales</name>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>,</source>
        <translation>,</translation>
    </message>
</context>
<context>
    <name>Explicacion</name>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el primer cuadrante</source>
        <translation>lehen koadrantean</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el segundo cuadrante</source>
        <translation>bigarren koadrantean</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el tercer cuadrante</source>
        <translation>hirugarren koadrantean</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el cuarto cuadrante</source>
        <translation>laugarren koadrantean</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el semiplano horizontal anterior</source>
        <translation>aurreko erdiplano horizontalean</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el semiplano horizontal posterior</source>
        <translation>atzeko erdiplano horizontalean</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el semiplano vertical superior</source>
        <translation>goiko erdiplano bertikalean</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el semiplano vertical inferior</source>
        <translation>beheko erdiplano bertikalean</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en la línea de tierra</source>
        <translation>lur-lerroan</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al primer cuadrante</source>
        <translation>lehen koadrantera</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al segundo cuadrante</source>
        <translation>bigarren koadrantera</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al tercer cuadrante</source>
        <translation>hirugarren koadrantera</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al cuarto cuadrante</source>
        <translation>laugarren koadrantera</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al semiplano horizontal anterior</source>
        <translation>aurreko erdiplano horizontalera</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al semiplano horizontal posterior</source>
        <translation>atzeko erdiplano horizontalera</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al semiplano vertical superior</source>
        <translation>goiko erdiplano bertikalera</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al semiplano vertical inferior</source>
        <translation>beheko erdiplano bertikalera</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>a la línea de tierra</source>
        <translation>lur-lerrora</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>se ve</source>
        <translation>ikusten da</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculta por el plano vertical</source>
        <translation>plano bertikalak ezkutatzen du</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculta por el plano horizontal</source>
        <translation>plano horizontalak ezkutatzen du</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculta por los dos planos</source>
        <translation>bi planoek ezkutatzen dute</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculto por el plano vertical</source>
        <translation>plano bertikalak ezkutatzen du</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculto por el plano horizontal</source>
        <translation>plano horizontalak ezkutatzen du</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculto por los dos planos</source>
        <translation>bi planoek ezkutatzen dute</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>A y B coinciden: no determinan una recta, sino un punto.</source>
        <translation>A eta B bat datoz: ez dute zuzen bat zehazten, puntu bat baizik.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta es la propia línea de tierra: tiene cota cero y alejamiento cero en todos sus puntos.</source>
        <translation>Zuzena lur-lerroa bera da: haren puntu guztien kota eta urruntasuna zero dira.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta está contenida en el plano horizontal: tiene cota cero en todos sus puntos.</source>
        <translation>Zuzena plano horizontalean dago: haren puntu guztien kota zero da.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Corta la línea de tierra en %1, su traza vertical.</source>
        <translation>Lur-lerroa %1 puntuan ebakitzen du; hori da haren aztarna bertikala.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta está contenida en el plano vertical: tiene alejamiento cero en todos sus puntos.</source>
        <translation>Zuzena plano bertikalean dago: haren puntu guztien urruntasuna zero da.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Corta la línea de tierra en %1, su traza horizontal.</source>
        <translation>Lur-lerroa %1 puntuan ebakitzen du; hori da haren aztarna horizontala.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta es paralela a la línea de tierra: conserva su cota y su alejamiento, y no tiene trazas.</source>
        <translation>Zuzena lur-lerroarekiko paraleloa da: kota eta urruntasuna ez zaizkio aldatzen, eta ez du aztarnarik.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta es paralela al plano vertical: conserva su alejamiento y no tiene traza vertical. Corta al plano horizontal en %1, su traza horizontal.</source>
        <translation>Zuzena plano bertikalarekiko paraleloa da: urruntasuna ez zaio aldatzen, eta ez du aztarna bertikalik. Plano horizontala %1 puntuan ebakitzen du; hori da haren aztarna horizontala.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta es paralela al plano horizontal: conserva su cota y no tiene traza horizontal. Corta al plano vertical en %1, su traza vertical.</source>
        <translation>Zuzena plano horizontalarekiko paraleloa da: kota ez zaio aldatzen, eta ez du aztarna horizontalik. Plano bertikala %1 puntuan ebakitzen du; hori da haren aztarna bertikala.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta corta la línea de tierra: en ese punto, de cota cero y alejamiento cero, coinciden sus dos trazas, %1 y %2.</source>
        <translation>Zuzenak lur-lerroa ebakitzen du: puntu horretan, kota eta urruntasuna zero baitira, bat datoz haren bi aztarnak, %1 eta %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta corta al plano horizontal en %1, su traza horizontal, y al plano vertical en %2, su traza vertical.</source>
        <translation>Zuzenak plano horizontala %1 puntuan ebakitzen du (haren aztarna horizontala), eta plano bertikala %2 puntuan (haren aztarna bertikala).</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Hasta la línea de tierra la recta está %1: %2.</source>
        <translation>Lur-lerroraino, zuzena %1 dago: %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Hasta %1 la recta está %2: %3.</source>
        <translation>%1 punturaino, zuzena %2 dago: %3.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Entre la línea de tierra y %1 está %2: %3.</source>
        <translation>Lur-lerrotik %1 punturaino, %2 dago: %3.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Entre %1 y la línea de tierra está %2: %3.</source>
        <translation>%1 puntutik lur-lerroraino, %2 dago: %3.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Entre %1 y %2 está %3: %4.</source>
        <translation>%1 puntutik %2 punturaino, %3 dago: %4.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Más allá de la línea de tierra pasa %1: %2.</source>
        <translation>Lur-lerrotik aurrera, %1 igarotzen da: %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Más allá de %1 pasa %2: %3.</source>
        <translation>%1 puntutik aurrera, %2 igarotzen da: %3.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>El punto está %1: %2.</source>
        <translation>Puntua %1 dago: %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Es una recta de perfil: está en un plano perpendicular a la línea de tierra.</source>
        <translation>Profileko zuzena da: lur-lerroarekiko perpendikularra den plano batean dago.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Está entera %1: %2.</source>
        <translation>Zuzena osorik %1 dago: %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Atraviesa los cuadrantes %1.</source>
        <translation>%1 koadranteak zeharkatzen ditu.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Ningún tramo pasa por el primer cuadrante: la recta no se ve.</source>
        <translation>Zuzenaren zatirik ez da lehen koadrantetik igarotzen: zuzena ez da ikusten.</translation>
    </message>
</context>
<context>
    <name>Fichas</name>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Semilla %1 · escala: 1 unidad = %2 mm</source>
        <translation>Hazia: %1 · eskala: 1 unitate = %2 mm</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Nombre:</source>
        <translation>Izena:</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Cuadrantes:</source>
        <translation>Koadranteak:</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Traza %1:</source>
        <translation>%1 aztarna:</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Bisectores:</source>
        <translation>Erdikariak:</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>V. magnitud, α, β:</source>
        <translation>Ben. luzera, α, β:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>N&amp;uevo</source>
        <translation>Be&amp;rria</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Otra semilla al azar</source>
        <translation>Beste hazi bat ausaz</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Rectas: %1 · %2</source>
        <translation>Zuzenak: %1 · %2</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Ficha de rectas</source>
        <translation>Zuzenen fitxa</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Dibuje cada recta AB en el sistema diédrico, halle sus trazas y diga su nombre y los cuadrantes que atraviesa.</source>
        <translation>Marraztu AB zuzen bakoitza diedro-sisteman; aurkitu aztarnak, eta esan izena eta zeharkatzen dituen koadranteak.</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Coordenadas: abscisa, alejamiento y cota. Halle también bisectores, verdadera magnitud, α, β y C.</source>
        <translation>Koordenatuak: abzisa, urruntasuna eta kota. Aurkitu, halaber, erdikariak, benetako luzera, α, β eta C.</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Soluciones · %1</source>
        <translation>Ebazpenak · %1</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>el número de ejercicios va de 1 a %1</source>
        <translation>ariketa kopurua 1 eta %1 artekoa da</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>no se ha elegido ningún tipo de recta</source>
        <translation>ez da zuzen-motarik aukeratu</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>no se puede dibujar el PDF</source>
        <translation>ezin da PDFa marraztu</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>fichas.pdf</source>
        <translation>fitxak.pdf</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Fichas · Brelox de la recta</source>
        <translation>Fitxak · Zuzenaren breloxa</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Fichas para imprimir</source>
        <translation>Inprimatzeko fitxak</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Encabezado de la ficha</source>
        <translation>Fitxaren goiburua</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Número de ejercicios</source>
        <translation>Ariketa kopurua</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Tipos de recta, por turnos</source>
        <translation>Zuzen-motak, txandaka</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Semilla de la ficha</source>
        <translation>Fitxaren hazia</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Qué hojas se imprimen</source>
        <translation>Zein orri inprimatzen diren</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Archivo PDF</source>
        <translation>PDF fitxategia</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Elegir el archivo PDF</source>
        <translation>Aukeratu PDF fitxategia</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Guardar la ficha en PDF</source>
        <translation>Gorde fitxa PDF formatuan</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Estado de la ficha</source>
        <translation>Fitxaren egoera</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>p. ej. Prof.ª García · 1.º de Bachillerato</source>
        <translation>adib. Garcia irakaslea · Batxilergoko 1. maila</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>El ejercicio 1 parte de esta semilla, el 2 de la siguiente...</source>
        <translation>1. ariketa hazi honetatik abiatzen da; 2.a, hurrengotik...</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Elegir…</source>
        <translation>A&amp;ukeratu…</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Guardar PDF</source>
        <translation>&amp;Gorde PDFa</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>E&amp;ncabezado:</source>
        <translation>Goi&amp;burua:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Ejercicios:</source>
        <translation>&amp;Ariketak:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Tipos:</source>
        <translation>&amp;Motak:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Semilla:</source>
        <translation>&amp;Hazia:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Hojas:</source>
        <translation>&amp;Orriak:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Archivo:</source>
        <translation>&amp;Fitxategia:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Enunciados y soluciones</source>
        <translation>Enuntziatuak eta ebazpenak</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Solo enunciados</source>
        <translation>Enuntziatuak soilik</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Solo soluciones</source>
        <translation>Ebazpenak soilik</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Elija al menos un tipo de recta.</source>
        <translation>Aukeratu gutxienez zuzen-mota bat.</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Escriba el nombre del archivo PDF.</source>
        <translation>Idatzi PDF fitxategiaren izena.</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>No se pudo guardar la ficha: %1</source>
        <translation>Ezin izan da fitxa gorde: %1</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Ficha guardada en %1.</source>
        <translation>Fitxa hemen gorde da: %1.</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Guardar la ficha</source>
        <translation>Gorde fitxa</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Documentos PDF (*.pdf)</source>
        <translation>PDF dokumentuak (*.pdf)</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Banco &amp;Moodle…</source>
        <translation>&amp;Moodle bankua…</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Guardar los ejercicios como banco de preguntas de Moodle</source>
        <translation>Gorde ariketak Moodle-ren galdera-banku gisa</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Los mismos ejercicios que la ficha, como preguntas de Moodle (XML) que se corrigen solas</source>
        <translation>Fitxaren ariketa berak, beren kabuz zuzentzen diren Moodle galdera gisa (XML)</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>con el &amp;dibujo</source>
        <translation>ma&amp;rrazkiarekin</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Las preguntas dan el dibujo de cada recta</source>
        <translation>Galderek zuzen bakoitzaren marrazkia ematen dute</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>No se pudo guardar el banco de preguntas: %1</source>
        <translation>Ezin izan da galdera-bankua gorde: %1</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Banco de preguntas guardado en %1.</source>
        <translation>Galdera-bankua hemen gorde da: %1.</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Guardar el banco de preguntas de Moodle</source>
        <translation>Gorde Moodle-ren galdera-bankua</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Preguntas de Moodle en XML (*.xml)</source>
        <translation>Moodle galderak XML formatuan (*.xml)</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>banco.xml</source>
        <translation>bankua.xml</translation>
    </message>
</context>
<context>
    <name>Idioma</name>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Idioma y notación</source>
        <translation>Hizkuntza eta notazioa</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>La elección vale hasta que se cierre el programa: no se pudo guardar para la próxima vez (%1).</source>
        <translation>Aukerak programa itxi arte balio du: ezin izan da hurrengo aldirako gorde (%1).</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Como en el diseño (a, a`)</source>
        <translation>Diseinuan bezala (a, a`)</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>A′ y A″</source>
        <translation>A′ eta A″</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>A₁ y A₂</source>
        <translation>A₁ eta A₂</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Portuguesa (A₁, A₂, H, F)</source>
        <translation>Portugaldarra (A₁, A₂, H, F)</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Inglesa (a, a′, HT, VT)</source>
        <translation>Ingelesa (a, a′, HT, VT)</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Idioma y notación de las proyecciones</source>
        <translation>Hizkuntza eta proiekzioen notazioa</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Idioma</source>
        <translation>Hizkuntza</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Notación</source>
        <translation>Notazioa</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Letras de las proyecciones</source>
        <translation>Proiekzioen letrak</translation>
    </message>
</context>
<context>
    <name>Lectura</name>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>%1 y %2</source>
        <translation>%1 eta %2</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Es un punto de la línea de tierra.</source>
        <translation>Lur-lerroko puntu bat da.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Es un punto del plano horizontal.</source>
        <translation>Plano horizontaleko puntu bat da.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Es un punto del plano vertical.</source>
        <translation>Plano bertikaleko puntu bat da.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Es un punto del cuadrante %1.</source>
        <translation>%1 koadranteko puntu bat da.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Está contenida en la línea de tierra.</source>
        <translation>Lur-lerroan dago.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Está contenida en el plano horizontal.</source>
        <translation>Plano horizontalean dago.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Está contenida en el plano vertical.</source>
        <translation>Plano bertikalean dago.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Atraviesa el cuadrante %1.</source>
        <translation>%1 koadrantea zeharkatzen du.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Atraviesa los cuadrantes %1.</source>
        <translation>%1 koadranteak zeharkatzen ditu.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source> Corta la línea de tierra.</source>
        <translation> Lur-lerroa ebakitzen du.</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Sin traza horizontal</source>
        <translation>Ez du aztarna horizontalik</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Sin traza vertical</source>
        <translation>Ez du aztarna bertikalik</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Traza horizontal en (%1, %2)</source>
        <translation>Aztarna horizontala (%1, %2) puntuan</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Traza vertical en (%1, %2)</source>
        <translation>Aztarna bertikala (%1, %2) puntuan</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>A y B coinciden.</source>
        <translation>A eta B bat datoz.</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Recta %1</source>
        <translation>Zuzena: %1</translation>
    </message>
    <message>
        <location filename="../session/session.cpp"/>
        <source>Sin dibujo todavía: mueva un deslizador o pulse un ejemplo.</source>
        <translation>Oraindik ez dago marrazkirik: mugitu graduatzaile bat edo sakatu adibide bat.</translation>
    </message>
</context>
<context>
    <name>LineaDeOrdenes</name>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>ARCHIVO.png</source>
        <translation>FITXATEGIA.png</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>guarda el dibujo de la recta AB en PNG, igual que en pantalla (en JPEG si el nombre acaba en .jpg)</source>
        <translation>AB zuzenaren marrazkia PNG formatuan gordetzen du, pantailan bezala (JPEG formatuan, izena .jpg-z amaitzen bada)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>x,a,c</source>
        <translation>x,u,k</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>punto A: abscisa, alejamiento y cota</source>
        <translation>A puntua: abzisa, urruntasuna eta kota</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>punto B: abscisa, alejamiento y cota</source>
        <translation>B puntua: abzisa, urruntasuna eta kota</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>escribe en JSON la recta AB resuelta: nombre, trazas, bisectores, cuadrantes, verdadera magnitud</source>
        <translation>AB zuzena ebatzita idazten du JSONez: izena, aztarnak, erdikariak, koadranteak, benetako luzera</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>C1,C2,...</source>
        <translation>E1,E2,...</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>construcciones del dibujo: bisectors, true-length, third, point-c</source>
        <translation>marrazkiaren eraikuntzak: bisectors, true-length, third, point-c</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>abscisa del punto C, de -150 a 150 (alejamiento en una recta de perfil; 0 si no se da)</source>
        <translation>C puntuaren abzisa, -150etik 150era (urruntasuna profil-zuzen batean; 0 ematen ez bada)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>guarda la vista 3D de la recta, con sus construcciones, en lugar del dibujo</source>
        <translation>zuzenaren 3D ikuspegia gordetzen du, bere eraikuntzekin, marrazkiaren ordez</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>ARCHIVO.pdf</source>
        <translation>FITXATEGI.pdf</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>escribe una ficha A4 en PDF: enunciados y soluciones</source>
        <translation>A4 fitxa bat idazten du PDF formatuan: enuntziatuak eta ebazpenak</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>número de ejercicios de la ficha, de 1 a 12 (6 si no se da)</source>
        <translation>fitxako ariketa kopurua, 1etik 12ra (6, ematen ez bada)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>T1,T2,...</source>
        <translation>M1,M2,...</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>tipos de recta, por turnos (cualquiera si no se da)</source>
        <translation>zuzen-motak, txandaka (edozein, ematen ez bada)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>semilla de 0 a 4294967295: el ejercicio i parte de N + i (al azar si no se da)</source>
        <translation>hazia, 0tik 4294967295era: i ariketa N + i-tik abiatzen da (ausaz, ematen ez bada)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>TEXTO</source>
        <translation>TESTUA</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>encabezado de la ficha: el profesor, el curso...</source>
        <translation>fitxaren goiburua: irakaslea, maila...</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>solo la hoja de enunciados</source>
        <translation>enuntziatuen orria soilik</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>solo las hojas de soluciones</source>
        <translation>ebazpenen orriak soilik</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>muestra esta ayuda</source>
        <translation>laguntza hau erakusten du</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>no se pudo escribir en la salida estándar: %1</source>
        <translation>ezin izan da irteera estandarrean idatzi: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 o %2</source>
        <translation>%1 edo %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>de %1 a %2</source>
        <translation>%1 eta %2 artean</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>  %1: abscisa %2, alejamiento %3, cota %4</source>
        <translation>  %1: abzisa %2, urruntasuna %3, kota %4</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Uso: brelox [opciones]</source>
        <translation>Erabilera: brelox [aukerak]</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Sin opciones abre la ventana. Con estas opciones trabaja sin ventana:</source>
        <translation>Aukerarik gabe, leihoa irekitzen du. Aukera hauekin, leihorik gabe lan egiten du:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Límites de los puntos, los de los deslizadores:</source>
        <translation>Puntuen mugak, graduatzaileenak:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Tipos de recta: %1.</source>
        <translation>Zuzen-motak: %1.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Ejemplos:</source>
        <translation>Adibideak:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>recta.png</source>
        <translation>zuzena.png</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>fichas.pdf</source>
        <translation>fitxak.pdf</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>1.º B</source>
        <translation>1. B</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Estado de salida: 0 hecho, 1 no se pudo escribir el archivo, 2 opciones incorrectas.</source>
        <translation>Irteera-egoera: 0 eginda, 1 ezin izan da fitxategia idatzi, 2 aukera okerrak.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>argumento de más: %1</source>
        <translation>soberako argumentua: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>opción desconocida: %1 (vea brelox --help)</source>
        <translation>aukera ezezaguna: %1 (ikus brelox --help)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 aparece más de una vez</source>
        <translation>%1 behin baino gehiagotan agertzen da</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 no lleva valor</source>
        <translation>%1 aukerak ez du baliorik onartzen</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 necesita un valor</source>
        <translation>%1 aukerak balio bat behar du</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: %2 necesita tres números: abscisa, alejamiento y cota</source>
        <translation>%1: %2: hiru zenbaki behar dira: abzisa, urruntasuna eta kota</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: la abscisa %2 está fuera de los límites (%3)</source>
        <translation>%1: abzisa, %2, mugetatik kanpo dago (%3)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: el alejamiento %2 está fuera de los límites (%3)</source>
        <translation>%1: urruntasuna, %2, mugetatik kanpo dago (%3)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: la cota %2 está fuera de los límites (%3)</source>
        <translation>%1: kota, %2, mugetatik kanpo dago (%3)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: %2: %3 no es un número entero</source>
        <translation>%1: %2: %3 ez da zenbaki osoa</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--kinds: %1 no es un tipo de recta; los tipos son %2</source>
        <translation>--kinds: %1 ez da zuzen-mota bat; motak hauek dira: %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--show: %1 no es una construcción; son %2</source>
        <translation>--show: %1 ez da eraikuntza bat; hauek dira: %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--point-c: %1 debe ser un número entero de %2 a %3</source>
        <translation>--point-c: %1 zenbaki oso bat izan behar da, %2 eta %3 artekoa</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--export: %1 debe acabar en .png, .jpg o .jpeg, que dicen el formato de la imagen</source>
        <translation>--export: %1 .png, .jpg edo .jpeg-z amaitu behar da, horiek adierazten baitute irudiaren formatua</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 necesita %2: abscisa, alejamiento y cota, p. ej. %3</source>
        <translation>%1 aukerak %2 behar du: abzisa, urruntasuna eta kota; adib. %3</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>no se pudo guardar la imagen: %1</source>
        <translation>ezin izan da irudia gorde: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--count: %1 debe ser un número entero de 1 a %2</source>
        <translation>--count: %1 ez da egokia; 1 eta %2 arteko zenbaki osoa behar da</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--seed: %1 debe ser un número entero de 0 a %2</source>
        <translation>--seed: %1 ez da egokia; 0 eta %2 arteko zenbaki osoa behar da</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--solo-enunciados y --solo-soluciones no pueden ir juntas</source>
        <translation>--solo-enunciados eta --solo-soluciones ezin dira batera erabili</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>no se pudo guardar la ficha: %1</source>
        <translation>ezin izan da fitxa gorde: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Semilla: %1</source>
        <translation>Hazia: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 y %2 no pueden ir juntas: una tarea cada vez</source>
        <translation>%1 eta %2 ezin dira batera erabili: zeregin bakarra aldi bakoitzean</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>falta --export, --worksheet o --solve (vea brelox --help)</source>
        <translation>--export, --worksheet edo --solve falta da (ikus brelox --help)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 no sirve con %2</source>
        <translation>%1 ezin da %2 aukerarekin erabili</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 necesita el nombre del archivo</source>
        <translation>%1 aukerak fitxategiaren izena behar du</translation>
    </message>
    <message>
        <location filename="../app/main.cpp"/>
        <source>brelox necesita una pantalla: ejecútelo desde una sesión de escritorio, o ponga QT_QPA_PLATFORM=offscreen para una prueba sin ventana.</source>
        <translation>brelox programak pantaila bat behar du: exekutatu mahaigaineko saio batetik, edo ezarri QT_QPA_PLATFORM=offscreen leihorik gabeko proba baterako.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>ARCHIVO.xml</source>
        <translation>FITXATEGI.xml</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>escribe los ejercicios de la ficha como banco de preguntas de Moodle (XML)</source>
        <translation>fitxaren ariketak Moodle-ren galdera-banku gisa idazten ditu (XML)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>con --moodle: cada pregunta da el dibujo de la recta; las trazas leídas en él valen con 5 unidades de margen</source>
        <translation>--moodle-rekin: galdera bakoitzak zuzenaren marrazkia ematen du; bertan irakurritako aztarnek 5 unitateko tartearekin balio dute</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>banco.xml</source>
        <translation>bankua.xml</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>falta --export, --worksheet, --moodle o --solve (vea brelox --help)</source>
        <translation>--export, --worksheet, --moodle edo --solve falta da (ikus brelox --help)</translation>
    </message>
    <message>
        <location filename="../app/command_line_sheets.cpp"/>
        <source>no se pudo guardar el banco de preguntas: %1</source>
        <translation>ezin izan da galdera-bankua gorde: %1</translation>
    </message>
</context>
<context>
    <name>Paneles</name>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>Cálculo de las BRELOX H y V </source>
        <translation>Zuzenaren BRELOX H eta V </translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>de una recta.</source>
        <translation>kalkulatzea.</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>Prácticas de Dibujo Técnico</source>
        <translation>Marrazketa Teknikoa lantzen</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>( Sistema Diédrico )</source>
        <translation>( Diedro-sistema )</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>brelox: proyecto docente libre</source>
        <translation>brelox: irakas-proiektu librea</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                        PROGRAMA   B R E L O X</source>
        <translation>                        B R E L O X   PROGRAMA</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     Este programa halla de forma instantánea las brelox</source>
        <translation>     Programak berehala ematen ditu edozein zuzenen</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     de cualquier recta ( h - h&apos;   y  v - v&apos; ) así como su </source>
        <translation>     breloxak ( h - h&apos; eta v - v&apos; ), izena eta definizioa </translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     nombre y definición </source>
        <translation>     ( zeihar, </translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     ( oblicua, perfil, horizontal, frontal, paralela, de punta</source>
        <translation>     profileko, horizontal, frontal, paralelo, muturreko eta</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     y vertical)</source>
        <translation>     bertikala)</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     Símbolos utilizados:</source>
        <translation>     Erabilitako ikurrak:</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                  =   paralela al ..</source>
        <translation>                  =   paraleloa</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                  /   oblicua  al ..</source>
        <translation>                  /   zeiharra</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                 ÷    perpendicular al ..</source>
        <translation>                 ÷    perpendikularra</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                 LT  línea de tierra</source>
        <translation>                 LL  lur-lerroa</translation>
    </message>
</context>
<context>
    <name>Practica</name>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>ninguno</source>
        <translation>bat ere ez</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>no tiene</source>
        <translation>ez du</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza horizontal: correcta, %1.</source>
        <translation>Aztarna horizontala: ondo, %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza vertical: correcta, %1.</source>
        <translation>Aztarna bertikala: ondo, %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza horizontal: incorrecta: ha escrito %1.</source>
        <translation>Aztarna horizontala: gaizki; hau idatzi duzu: %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza vertical: incorrecta: ha escrito %1.</source>
        <translation>Aztarna bertikala: gaizki; hau idatzi duzu: %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Pista: la recta es paralela al plano horizontal, no lo corta.</source>
        <translation>Pista: zuzena plano horizontalarekiko paraleloa da; ez du ebakitzen.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Pista: la recta es paralela al plano vertical, no lo corta.</source>
        <translation>Pista: zuzena plano bertikalarekiko paraleloa da; ez du ebakitzen.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Pista: la traza horizontal está donde la proyección vertical corta a la línea de tierra.</source>
        <translation>Pista: aztarna horizontala proiekzio bertikalak lur-lerroa ebakitzen duen tokian dago.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Pista: la traza vertical está donde la proyección horizontal corta a la línea de tierra.</source>
        <translation>Pista: aztarna bertikala proiekzio horizontalak lur-lerroa ebakitzen duen tokian dago.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>no</source>
        <translation>ez</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>y</source>
        <translation>eta</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba la traza horizontal: abscisa y alejamiento, o «no tiene».</source>
        <translation>Idatzi aztarna horizontala: abzisa eta urruntasuna, edo «ez du».</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba la traza vertical: abscisa y cota, o «no tiene».</source>
        <translation>Idatzi aztarna bertikala: abzisa eta kota, edo «ez du».</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>En la traza horizontal «%1» no es un número entero.</source>
        <translation>Aztarna horizontalean, «%1» ez da zenbaki osoa.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>En la traza vertical «%1» no es un número entero.</source>
        <translation>Aztarna bertikalean, «%1» ez da zenbaki osoa.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba la traza horizontal con dos números: abscisa y alejamiento, por ejemplo 80, 50.</source>
        <translation>Idatzi aztarna horizontala bi zenbakirekin: abzisa eta urruntasuna; adibidez, 80, 50.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba la traza vertical con dos números: abscisa y cota, por ejemplo 80, 50.</source>
        <translation>Idatzi aztarna bertikala bi zenbakirekin: abzisa eta kota; adibidez, 80, 50.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>El punto %1 de la traza horizontal queda fuera del dibujo: la abscisa va de %2 a %3.</source>
        <translation>Aztarna horizontalaren %1 puntua marrazkitik kanpo geratzen da: abzisa %2 eta %3 artekoa da.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>El punto %1 de la traza vertical queda fuera del dibujo: la abscisa va de %2 a %3.</source>
        <translation>Aztarna bertikalaren %1 puntua marrazkitik kanpo geratzen da: abzisa %2 eta %3 artekoa da.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba los cuadrantes que atraviesa, en orden.</source>
        <translation>Idatzi zuzenak zeharkatzen dituen koadranteak, ordenan.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>«%1» no es un cuadrante: escriba I, II, III o IV.</source>
        <translation>«%1» ez da koadrante bat: idatzi I, II, III edo IV.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Nombre: correcto, %1.</source>
        <translation>Izena: ondo, %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Nombre: incorrecto. Pista: compare las abscisas, los alejamientos y las cotas de A y B: ¿cuáles son iguales?</source>
        <translation>Izena: gaizki. Pista: alderatu A eta B puntuen abzisak, urruntasunak eta kotak: zeintzuk dira berdinak?</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Cuadrantes: correcto, %1.</source>
        <translation>Koadranteak: ondo, %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Cuadrantes: incorrecto. Pista: la recta cambia de cuadrante en cada traza; siga la recta de un extremo al otro.</source>
        <translation>Koadranteak: gaizki. Pista: zuzenak koadrantez aldatzen du aztarna bakoitzean; jarraitu zuzenari mutur batetik bestera.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Nombre: %1.</source>
        <translation>Izena: %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza horizontal: %1.</source>
        <translation>Aztarna horizontala: %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza vertical: %1.</source>
        <translation>Aztarna bertikala: %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Cuadrantes: %1.</source>
        <translation>Koadranteak: %1.</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>horizontal</source>
        <translation>horizontala</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>frontal</source>
        <translation>frontala</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>vertical</source>
        <translation>bertikala</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>de punta</source>
        <translation>muturrekoa</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>de perfil</source>
        <translation>profilekoa</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>oblicua</source>
        <translation>zeiharra</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>paralela a la LT</source>
        <translation>LLrekiko paraleloa</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>que corta a la LT</source>
        <translation>LL ebakitzen duena</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>cualquiera</source>
        <translation>edozein</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>contenida</source>
        <translation>barnean</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Primer bisector: correcto, %1.</source>
        <translation>Lehen erdikaria: ondo, %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Segundo bisector: correcto, %1.</source>
        <translation>Bigarren erdikaria: ondo, %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Primer bisector: incorrecto: ha escrito %1.</source>
        <translation>Lehen erdikaria: gaizki; hau idatzi duzu: %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Segundo bisector: incorrecto: ha escrito %1.</source>
        <translation>Bigarren erdikaria: gaizki; hau idatzi duzu: %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: todos los puntos de la recta están en este bisector.</source>
        <translation>Pista: zuzenaren puntu guztiak erdikari honetan daude.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: la recta es paralela a este bisector: no lo corta en ningún punto.</source>
        <translation>Pista: zuzena erdikari honekiko paraleloa da; ez du ebakitzen.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: en el primer bisector la cota es igual al alejamiento: el punto tiene sus dos proyecciones simétricas respecto de la línea de tierra.</source>
        <translation>Pista: lehen erdikarian kota eta urruntasuna berdinak dira: puntuaren bi proiekzioak simetrikoak dira lur-lerroarekiko.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: en el segundo bisector la cota es igual al alejamiento cambiado de signo: las dos proyecciones del punto coinciden, donde se cortan las de la recta.</source>
        <translation>Pista: bigarren erdikarian kota urruntasunaren aurkakoa da: puntuaren bi proiekzioak bat datoz, zuzenaren proiekzioak ebakitzen diren tokian.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>«%1» no es un número: escriba por ejemplo 91,65 o 40/3.</source>
        <translation>«%1» ez da zenbaki bat: idatzi, adibidez, 91,65 edo 40/3.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Escriba un número, por ejemplo 91,65.</source>
        <translation>Idatzi zenbaki bat, adibidez 91,65.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Escriba el punto del bisector: abscisa, alejamiento y cota, por ejemplo 40/3; 100/3; 100/3, o «no tiene», o «contenida».</source>
        <translation>Idatzi erdikariaren puntua: abzisa, urruntasuna eta kota, adibidez 40/3; 100/3; 100/3, edo «ez du», edo «barnean».</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Escriba las dos coordenadas de C que se piden, por ejemplo 30; 42,5.</source>
        <translation>Idatzi eskatzen diren C-ren bi koordenatuak, adibidez 30; 42,5.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C de la recta con abscisa %1: alejamiento y cota</source>
        <translation>Zuzenaren C puntua, %1 abzisakoa: urruntasuna eta kota</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C de la recta con alejamiento %1: abscisa y cota</source>
        <translation>Zuzenaren C puntua, %1 urruntasunekoa: abzisa eta kota</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C de la recta con cota %1: abscisa y alejamiento</source>
        <translation>Zuzenaren C puntua, %1 kotakoa: abzisa eta urruntasuna</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Verdadera magnitud: correcta, %1.</source>
        <translation>Benetako luzera: ondo, %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Verdadera magnitud: incorrecta: ha escrito %1.</source>
        <translation>Benetako luzera: gaizki; hau idatzi duzu: %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: es la hipotenusa del triángulo rectángulo que tiene por catetos la proyección horizontal del segmento y la diferencia de cotas de A y B.</source>
        <translation>Pista: triangelu zuzenaren hipotenusa da; katetoak segmentuaren proiekzio horizontala eta A eta B-ren kota-diferentzia dira.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Ángulo con H: correcto, %1°.</source>
        <translation>H-rekiko angelua: ondo, %1°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Ángulo con H: incorrecto: ha escrito %1°.</source>
        <translation>H-rekiko angelua: gaizki; hau idatzi duzu: %1°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: α es el ángulo que forma la verdadera magnitud con la proyección horizontal, en el triángulo de la diferencia de cotas.</source>
        <translation>Pista: α benetako luzerak proiekzio horizontalarekin osatzen duen angelua da, kota-diferentziaren triangeluan.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Ángulo con V: correcto, %1°.</source>
        <translation>V-rekiko angelua: ondo, %1°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Ángulo con V: incorrecto: ha escrito %1°.</source>
        <translation>V-rekiko angelua: gaizki; hau idatzi duzu: %1°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: β es el ángulo que forma la verdadera magnitud con la proyección vertical, en el triángulo de la diferencia de alejamientos.</source>
        <translation>Pista: β benetako luzerak proiekzio bertikalarekin osatzen duen angelua da, urruntasun-diferentziaren triangeluan.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C: correcto, %1.</source>
        <translation>C puntua: ondo, %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C: incorrecto: ha escrito %1 y %2.</source>
        <translation>C puntua: gaizki; hau idatzi duzu: %1 eta %2.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>C no está en la recta: en ese punto la recta tiene otra abscisa.</source>
        <translation>C ez dago zuzenean: puntu horretan zuzenak beste abzisa bat du.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>C no está en la recta: en ese punto la recta tiene otro alejamiento.</source>
        <translation>C ez dago zuzenean: puntu horretan zuzenak beste urruntasun bat du.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>C no está en la recta: en ese punto la recta tiene otra cota.</source>
        <translation>C ez dago zuzenean: puntu horretan zuzenak beste kota bat du.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: C está en la recta cuando cada proyección de C está sobre la misma proyección de la recta, en una perpendicular a la línea de tierra (en una recta de perfil, use su tercera proyección).</source>
        <translation>Pista: C zuzenean dago C-ren proiekzio bakoitza zuzenaren proiekzio berean dagoenean, lur-lerroarekiko perpendikular berean (profil-zuzen batean, erabili hirugarren proiekzioa).</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Primer bisector: %1.</source>
        <translation>Lehen erdikaria: %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Segundo bisector: %1.</source>
        <translation>Bigarren erdikaria: %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Verdadera magnitud: %1; α = %2°, β = %3°.</source>
        <translation>Benetako luzera: %1; α = %2°, β = %3°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C: %1.</source>
        <translation>C puntua: %1.</translation>
    </message>
</context>
<context>
    <name>Practicar</name>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Elija el nombre de la recta.</source>
        <translation>Aukeratu zuzenaren izena.</translation>
    </message>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Lea la recta en el dibujo: nómbrela y dé sus trazas y los cuadrantes que atraviesa. En las trazas se admiten 5 unidades de diferencia.</source>
        <translation>Irakurri zuzena marrazkian: esan haren izena, aztarnak eta zeharkatzen dituen koadranteak. Aztarnetan 5 unitateko aldea onartzen da.</translation>
    </message>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Coordenadas: abscisa, alejamiento y cota. Nombre la recta AB y dé sus trazas y los cuadrantes que atraviesa.</source>
        <translation>Koordenatuak: abzisa, urruntasuna eta kota. Esan AB zuzenaren izena, haren aztarnak eta zeharkatzen dituen koadranteak.</translation>
    </message>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Aciertos: %1 · Fallos: %2 · Racha: %3</source>
        <translation>Asmatuak: %1 · Hutsak: %2 · Segidan: %3</translation>
    </message>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Este ejercicio ya cuenta en la puntuación: pulse «Nuevo» para otro.</source>
        <translation>Ariketa hau puntuazioan kontatuta dago jada: sakatu «Berria» beste bat egiteko.</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Practicar · Brelox de la recta</source>
        <translation>Praktikatu · Zuzenaren breloxa</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Tipo de recta</source>
        <translation>Zuzen-mota</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Semilla del ejercicio</source>
        <translation>Ariketaren hazia</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Nuevo ejercicio con otra semilla</source>
        <translation>Ariketa berria, beste hazi batekin</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Modo: coordenadas de A y B</source>
        <translation>Modua: A eta B puntuen koordenatuak</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Modo: solo el dibujo</source>
        <translation>Modua: marrazkia soilik</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Enunciado</source>
        <translation>Enuntziatua</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Dibujo diédrico del ejercicio</source>
        <translation>Ariketaren diedro-marrazkia</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Nombre de la recta</source>
        <translation>Zuzenaren izena</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Traza horizontal</source>
        <translation>Aztarna horizontala</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Traza vertical</source>
        <translation>Aztarna bertikala</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Cuadrantes que atraviesa</source>
        <translation>Zeharkatzen dituen koadranteak</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Aviso del nombre</source>
        <translation>Izenari buruzko oharra</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Aviso de la traza horizontal</source>
        <translation>Aztarna horizontalari buruzko oharra</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Aviso de la traza vertical</source>
        <translation>Aztarna bertikalari buruzko oharra</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Aviso de los cuadrantes</source>
        <translation>Koadranteei buruzko oharra</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Comprobar la respuesta</source>
        <translation>Egiaztatu erantzuna</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Ver la solución</source>
        <translation>Ikusi ebazpena</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Hacer fichas en PDF</source>
        <translation>Egin PDF fitxak</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Veredicto</source>
        <translation>Zuzenketa</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Solución</source>
        <translation>Ebazpena</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Puntuación</source>
        <translation>Puntuazioa</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>N&amp;uevo</source>
        <translation>&amp;Berria</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>C&amp;oordenadas</source>
        <translation>&amp;Koordenatuak</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Dibujo</source>
        <translation>Ma&amp;rrazkia</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Co&amp;mprobar</source>
        <translation>&amp;Egiaztatu</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Ver so&amp;lución</source>
        <translation>Ikusi eb&amp;azpena</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Fichas…</source>
        <translation>&amp;Fitxak…</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Fichas para imprimir, con sus soluciones (Ctrl+Mayús+P)</source>
        <translation>Inprimatzeko fitxak, ebazpenekin (Ctrl+Maius+P)</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>La misma semilla y el mismo tipo dan el mismo ejercicio.</source>
        <translation>Hazi eta mota berek ariketa bera ematen dute.</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>abscisa, alejamiento o «no tiene»</source>
        <translation>abzisa, urruntasuna edo «ez du»</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>abscisa, cota o «no tiene»</source>
        <translation>abzisa, kota edo «ez du»</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>p. ej. II, I, IV</source>
        <translation>adib. II, I, IV</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Tipo:</source>
        <translation>&amp;Mota:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Semilla:</source>
        <translation>Ha&amp;zia:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Modo:</source>
        <translation>Modua:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Nombre:</source>
        <translation>&amp;Izena:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Traza &amp;H:</source>
        <translation>&amp;H aztarna:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Traza &amp;V:</source>
        <translation>&amp;V aztarna:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Cu&amp;adrantes:</source>
        <translation>Koa&amp;dranteak:</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>&amp;Ver solución</source>
        <translation>Ikusi eb&amp;azpena</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>1.er bisector:</source>
        <translation>1. erdikaria:</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Punto del primer bisector</source>
        <translation>Lehen erdikariko puntua</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>abscisa; alejamiento; cota, «no tiene» o «contenida»</source>
        <translation>abzisa; urruntasuna; kota, «ez du» edo «barnean»</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>2.º bisector:</source>
        <translation>2. erdikaria:</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Punto del segundo bisector</source>
        <translation>Bigarren erdikariko puntua</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Verdadera magnitud:</source>
        <translation>Benetako luzera:</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Verdadera magnitud de AB</source>
        <translation>AB-ren benetako luzera</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>p. ej. 91,65</source>
        <translation>adib. 91,65</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Ángulo con H (α):</source>
        <translation>H-rekiko angelua (α):</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Ángulo alfa con el plano horizontal</source>
        <translation>Plano horizontalarekiko alfa angelua</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>grados, p. ej. 25,9</source>
        <translation>graduak, adib. 25,9</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Ángulo con V (β):</source>
        <translation>V-rekiko angelua (β):</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Ángulo beta con el plano vertical</source>
        <translation>Plano bertikalarekiko beta angelua</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>grados, p. ej. 12,6</source>
        <translation>graduak, adib. 12,6</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Punto C de la recta</source>
        <translation>Zuzenaren C puntua</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>las dos coordenadas, p. ej. 30; 40</source>
        <translation>bi koordenatuak, adib. 30; 40</translation>
    </message>
</context>
<context>
    <name>Recta</name>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>nombre</source>
        <translation>izena</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>definición</source>
        <translation>definizioa</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>ES UN PUNTO</source>
        <translation>PUNTU BAT DA</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>VERTICAL</source>
        <translation>BERTIKALA</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> ÷ AL H, = AL V</source>
        <translation> ÷ H, = V</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>DE PUNTA</source>
        <translation>MUTURREKOA</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> = AL H, ÷ AL V </source>
        <translation> = H, ÷ V </translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>DE PERFIL</source>
        <translation>PROFILEKOA</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>/ AL H Y V,÷ A L.T.</source>
        <translation>/ H ETA V, ÷ LL</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>PARALELA A L.T.</source>
        <translation>LL-REKIKO PARALELOA</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>= AL H ,V  Y L.T.</source>
        <translation>= H, V ETA LL</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>FRONTAL</source>
        <translation>FRONTALA</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> / AL H, = AL V </source>
        <translation> / H, = V </translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>HORIZONTAL</source>
        <translation>HORIZONTALA</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> = AL H / AL V </source>
        <translation> = H, / V </translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>OBLICUA</source>
        <translation>ZEIHARRA</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> / AL H,V Y L.T. </source>
        <translation> / H, V ETA LL </translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>CONTENIDA EN EL V.</source>
        <translation>V PLANOAN DAGOENA</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>CONTENIDA EN EL H.</source>
        <translation>H PLANOAN DAGOENA</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>CONTENIDA EN L.T.</source>
        <translation>LUR-LERROAN DAGOENA</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>QUE CORTA A L.T.</source>
        <translation>LL EBAKITZEN DUENA</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>UN PUNTO EN L.T.</source>
        <translation>LL-KO PUNTU BAT</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../app/export.cpp"/>
        <source>no se puede convertir el dibujo a %1</source>
        <translation>ezin da marrazkia %1 formatura bihurtu</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>el nombre debe terminar en .png, .jpg o .jpeg</source>
        <translation>izenak .png, .jpg edo .jpeg-z amaitu behar du</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>Guardar imagen</source>
        <translation>Gorde irudia</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>Imagen PNG (*.png)</source>
        <translation>PNG irudia (*.png)</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>recta.png</source>
        <translation>zuzena.png</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>No se pudo guardar la imagen: %1</source>
        <translation>Ezin izan da irudia gorde: %1</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>Guardar imagen…</source>
        <translation>Gorde irudia…</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>Copiar imagen</source>
        <translation>Kopiatu irudia</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Construir</source>
        <translation>Eraiki</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Construcciones</source>
        <translation>Eraikuntzak</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Bisectores, verdadera magnitud, perfil y punto C (F4)</source>
        <translation>Bisektoreak, egiazko luzera, profila eta C puntua (F4)</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Puntos en los bisectores</source>
        <translation>Puntuak bisektoreetan</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Verdadera magnitud y ángulos</source>
        <translation>Egiazko luzera eta angeluak</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Tercera proyección</source>
        <translation>Hirugarren proiekzioa</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Punto C de la recta</source>
        <translation>Zuzenaren C puntua</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Abscisa de C (alejamiento en una recta de perfil)</source>
        <translation>C-ren abzisa (urruntasuna profil-zuzen batean)</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Abscisa del plano de perfil</source>
        <translation>Profil-planoaren abzisa</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Abscisa de C</source>
        <translation>C-ren abzisa</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Brelox de la recta</source>
        <translation>Zuzenaren breloxa</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Punto A</source>
        <translation>A puntua</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Punto B</source>
        <translation>B puntua</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Abcisa</source>
        <translation>Abzisa</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Alejamiento</source>
        <translation>Urruntasuna</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Cota</source>
        <translation>Kota</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Sistema diédrico: trazas de la recta</source>
        <translation>Diedro-sistema: zuzenaren aztarnak</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>nombre:</source>
        <translation>izena:</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>definición:</source>
        <translation>definizioa:</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Brelox de la recta · prácticas de Dibujo Técnico</source>
        <translation>Zuzenaren breloxa · Marrazketa Teknikoa lantzen</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source> traza H:</source>
        <translation>H aztarna</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source> traza V:</source>
        <translation>V aztarna</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>frontal</source>
        <translation>frontal</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Vertical</source>
        <translation>Bertikal</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>De Punta</source>
        <translation>Muturreko</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>De Perfil</source>
        <translation>Profileko</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Oblicua</source>
        <translation>Zeihar</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Paralela</source>
        <translation>Paralelo</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Corta_L_T</source>
        <translation>Ebaki_L_L</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Vista
3D</source>
        <translation>3D
bista</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Vista 3D</source>
        <translation>3D bista</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Vista 3D de la recta (F3)</source>
        <translation>Zuzenaren 3D bista (F3)</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Practicar</source>
        <translation>Praktikatu</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Ejercicios con corrección (Ctrl+P)</source>
        <translation>Ariketak, zuzenketarekin (Ctrl+P)</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Fichas…</source>
        <translation>Fitxak…</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Dibujo diédrico</source>
        <translation>Diedro-marrazkia</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Abcisa de A</source>
        <translation>A puntuaren abzisa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Alejamiento de A</source>
        <translation>A puntuaren urruntasuna</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Cota de A</source>
        <translation>A puntuaren kota</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Abcisa de B</source>
        <translation>B puntuaren abzisa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Alejamiento de B</source>
        <translation>B puntuaren urruntasuna</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Cota de B</source>
        <translation>B puntuaren kota</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta horizontal</source>
        <translation>Adibidea: zuzen horizontala</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta frontal</source>
        <translation>Adibidea: zuzen frontala</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta vertical</source>
        <translation>Adibidea: zuzen bertikala</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta de punta</source>
        <translation>Adibidea: muturreko zuzena</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta de perfil</source>
        <translation>Adibidea: profileko zuzena</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta oblicua</source>
        <translation>Adibidea: zuzen zeiharra</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta paralela a la línea de tierra</source>
        <translation>Adibidea: lur-lerroarekiko zuzen paraleloa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta que corta a la línea de tierra</source>
        <translation>Adibidea: lur-lerroa ebakitzen duen zuzena</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ayuda</source>
        <translation>Laguntza</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Presentación</source>
        <translation>Aurkezpena</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ayuda del programa</source>
        <translation>Programaren laguntza</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Título</source>
        <translation>Izenburua</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Subtítulo</source>
        <translation>Azpititulua</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Créditos</source>
        <translation>Kredituak</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo sin texto</source>
        <translation>Testurik gabeko etiketa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la abcisa de A</source>
        <translation>A puntuaren abzisaren etiketa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo del alejamiento de A</source>
        <translation>A puntuaren urruntasunaren etiketa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la cota de A</source>
        <translation>A puntuaren kotaren etiketa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la abcisa de B</source>
        <translation>B puntuaren abzisaren etiketa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo del alejamiento de B</source>
        <translation>B puntuaren urruntasunaren etiketa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la cota de B</source>
        <translation>B puntuaren kotaren etiketa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor de la abcisa de A</source>
        <translation>A puntuaren abzisaren balioa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor del alejamiento de A</source>
        <translation>A puntuaren urruntasunaren balioa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor de la cota de A</source>
        <translation>A puntuaren kotaren balioa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor de la abcisa de B</source>
        <translation>B puntuaren abzisaren balioa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor del alejamiento de B</source>
        <translation>B puntuaren urruntasunaren balioa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor de la cota de B</source>
        <translation>B puntuaren kotaren balioa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo del nombre</source>
        <translation>Izenaren etiketa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la definición</source>
        <translation>Definizioaren etiketa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Nombre de la recta</source>
        <translation>Zuzenaren izena</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Definición de la recta</source>
        <translation>Zuzenaren definizioa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la traza horizontal</source>
        <translation>Aztarna horizontalaren etiketa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la traza vertical</source>
        <translation>Aztarna bertikalaren etiketa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Marco de la clasificación</source>
        <translation>Sailkapenaren markoa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Marco de los ejemplos</source>
        <translation>Adibideen markoa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Marco de las trazas</source>
        <translation>Aztarnen markoa</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Ejemplos</source>
        <translation>Adibideak</translation>
    </message>
</context>
<context>
    <name>Trazas</name>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>SI</source>
        <translation>BAI</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>NO</source>
        <translation>EZ</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>trazaH</source>
        <translation>aztarnaH</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza horizontal</source>
        <translation>Aztarna horizontala</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza vertical</source>
        <translation>Aztarna bertikala</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza horizontal: sin traza</source>
        <translation>Aztarna horizontala: ez dago</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza vertical: sin traza</source>
        <translation>Aztarna bertikala: ez dago</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza horizontal: abscisa %1, alejamiento %2</source>
        <translation>Aztarna horizontala: abzisa %1, urruntasuna %2</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza vertical: abscisa %1, cota %2</source>
        <translation>Aztarna bertikala: abzisa %1, kota %2</translation>
    </message>
</context>
<context>
    <name>Vista3D</name>
    <message>
        <location filename="../view3d/legend.cpp"/>
        <source>Rayado ascendente: plano horizontal (verde por delante de la línea de tierra, gris por detrás). Rayado descendente: plano vertical (azul por encima, rojo por debajo) y plano de perfil (naranja). Un rayado sobre otro color es el de un plano que queda detrás.</source>
        <translation>Marratu goranzkoa: plano horizontala (berdea lur-lerroaren aurrean, grisa atzean). Marratu beheranzkoa: plano bertikala (urdina gainean, gorria azpian) eta profil-planoa (laranja). Beste kolore baten gaineko marratua atzean geratzen den plano batena da.</translation>
    </message>
    <message>
        <location filename="../view3d/render.cpp"/>
        <source>LT</source>
        <translation>LL</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Vista 3D · Brelox de la recta</source>
        <translation>3D bista · Zuzenaren breloxa</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Vista tridimensional de la recta</source>
        <translation>Zuzenaren hiru dimentsioko bista</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Arrastre o use las flechas para girar la vista; la rueda, + y - acercan y alejan.</source>
        <translation>Arrastatu edo erabili geziak bista biratzeko; gurpilarekin eta + eta - teklekin hurbildu eta urrundu egiten da.</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>&amp;Pliegue del plano horizontal:</source>
        <translation>&amp;Plano horizontalaren tolestura:</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Rótulo del pliegue</source>
        <translation>Tolesturaren etiketa</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Pliegue del plano horizontal, en grados</source>
        <translation>Plano horizontalaren tolestura, gradutan</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>&amp;Animar pliegue</source>
        <translation>&amp;Animatu tolestura</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Animar el pliegue del plano horizontal</source>
        <translation>Animatu plano horizontalaren tolestura</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>&amp;Vista inicial</source>
        <translation>&amp;Hasierako bista</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Volver a la vista inicial</source>
        <translation>Itzuli hasierako bistara</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Explicación de los tramos de la recta</source>
        <translation>Zuzenaren zatien azalpena</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Dibujo</source>
        <translation>Marrazkia</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Imagen</source>
        <translation>Irudia</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Controles</source>
        <translation>Kontrolak</translation>
    </message>
    <message>
        <location filename="../web/site/js/link.js"/>
        <source>El enlace no es válido: se muestra el estado inicial.</source>
        <translation>Esteka ez da baliozkoa: hasierako egoera erakusten da.</translation>
    </message>
    <message>
        <location filename="../web/site/js/link.js"/>
        <source>El enlace no es válido.</source>
        <translation>Esteka ez da baliozkoa.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>No se pudo guardar la imagen.</source>
        <translation>Ezin izan da irudia gorde.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>Imagen copiada al portapapeles.</source>
        <translation>Irudia arbelean kopiatu da.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>El navegador no permitió copiar la imagen.</source>
        <translation>Nabigatzaileak ez du utzi irudia kopiatzen.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>No se pudo cargar el programa en este navegador.</source>
        <translation>Ezin izan da programa kargatu nabigatzaile honetan.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Sistema diédrico: con dos puntos A y B, el nombre, la definición y las trazas de la recta AB y su dibujo.</source>
        <translation>Diedro-sistema: A eta B bi puntutatik abiatuta, AB zuzenaren izena, definizioa eta aztarnak, eta haren marrazkia.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Semilla</source>
        <translation>Hazia</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Mostrar el ejercicio con</source>
        <translation>Ariketa erakusteko modua</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Dibujo del ejercicio</source>
        <translation>Ariketaren marrazkia</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Nombre</source>
        <translation>Izena</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>— elija —</source>
        <translation>— aukeratu —</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Traza H</source>
        <translation>H aztarna</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>80, 50 o no tiene</source>
        <translation>80, 50 edo ez du</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Traza V</source>
        <translation>V aztarna</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Cuadrantes</source>
        <translation>Koadranteak</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>II, I y IV</source>
        <translation>II, I eta IV</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Vista 3D de la recta</source>
        <translation>Zuzenaren 3D bista</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Arrastre la vista o use las flechas para girarla.</source>
        <translation>Arrastatu bista edo erabili geziak biratzeko.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Pliegue</source>
        <translation>Tolestura</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Diseño: a y a`</source>
        <translation>Diseinua: a eta a`</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Primas: A′ y A″</source>
        <translation>Primak: A′ eta A″</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Subíndices: A₁ y A₂</source>
        <translation>Azpiindizeak: A₁ eta A₂</translation>
    </message>
    <message>
        <location filename="../web/site/js/link.js"/>
        <source>El enlace traía valores fuera de los límites: se han ajustado.</source>
        <translation>Estekak mugetatik kanpoko balioak zituen: doitu egin dira.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>Enlace copiado al portapapeles.</source>
        <translation>Esteka arbelean kopiatu da.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>El navegador no permitió copiar el enlace.</source>
        <translation>Nabigatzaileak ez du utzi esteka kopiatzen.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Copiar enlace</source>
        <translation>Kopiatu esteka</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Construir</source>
        <translation>Eraiki</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Elija el elemento y toque su sitio en el dibujo; con el teclado, mueva el cursor con las flechas (con Mayúsculas, de diez en diez) y colóquelo con Intro.</source>
        <translation>Aukeratu elementua eta ukitu bere lekua marrazkian; teklatuarekin, mugitu kurtsorea geziekin (Maiuskulekin, hamarnaka) eta kokatu Sartu teklarekin.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Elemento que se coloca</source>
        <translation>Kokatzen den elementua</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>No tiene</source>
        <translation>Ez du</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Dibujo para construir la recta</source>
        <translation>Zuzena eraikitzeko marrazkia</translation>
    </message>
    <message>
        <location filename="../web/site/js/construct.js"/>
        <source>Cursor en (%1, %2)</source>
        <translation>Kurtsorea (%1, %2) puntuan</translation>
    </message>
    <message>
        <location filename="../web/site/js/moodle.js"/>
        <source>Banco de Moodle descargado: %1 preguntas desde la semilla %2.</source>
        <translation>Moodle bankua deskargatu da: %1 galdera, %2 hazitik aurrera.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Preguntas del banco</source>
        <translation>Bankuko galderak</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Banco Moodle</source>
        <translation>Moodle bankua</translation>
    </message>
</context>
<context>
    <name>Moodle</name>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Traza horizontal:</source>
        <translation>Aztarna horizontala:</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Traza vertical:</source>
        <translation>Aztarna bertikala:</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>tiene</source>
        <translation>du</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>abscisa</source>
        <translation>abzisa</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>alejamiento</source>
        <translation>urruntasuna</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>cota</source>
        <translation>kota</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Lea en el dibujo la recta AB: diga su nombre, sus trazas y los cuadrantes que atraviesa.</source>
        <translation>Irakurri AB zuzena marrazkian: esan izena, aztarnak eta zeharkatzen dituen koadranteak.</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Dibuje la recta AB en el sistema diédrico, halle sus trazas y diga su nombre y los cuadrantes que atraviesa.</source>
        <translation>Marraztu AB zuzena diedro-sisteman; aurkitu aztarnak, eta esan izena eta zeharkatzen dituen koadranteak.</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Dibujo diédrico de la recta AB</source>
        <translation>AB zuzenaren diedro-marrazkia</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Nombre:</source>
        <translation>Izena:</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Cuadrantes que atraviesa, en orden:</source>
        <translation>Zeharkatzen dituen koadranteak, ordenan:</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>(en números romanos o arábigos, separados por comas: II, I, IV)</source>
        <translation>(zenbaki erromatarrez edo arabiarrez, komaz bereizita: II, I, IV)</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>%1 · ejercicio %2 (semilla %3)</source>
        <translation>%1 · %2. ariketa (%3 hazia)</translation>
    </message>
</context>
</TS>
