<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES" sourcelanguage="es_ES">
<context>
    <name>Archivos</name>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>es una carpeta</source>
        <translation>és una carpeta</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no es un archivo normal, sino un dispositivo</source>
        <translation>no és un fitxer normal, sinó un dispositiu</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no es un archivo normal, sino una tubería (FIFO)</source>
        <translation>no és un fitxer normal, sinó una canonada (FIFO)</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no es un archivo normal, sino un socket</source>
        <translation>no és un fitxer normal, sinó un sòcol</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>falta el nombre del archivo</source>
        <translation>falta el nom del fitxer</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no queda espacio en el disco</source>
        <translation>no queda espai al disc</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>se ha agotado la cuota de disco</source>
        <translation>s&apos;ha esgotat la quota de disc</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>permiso denegado</source>
        <translation>permís denegat</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>el disco es de solo lectura</source>
        <translation>el disc és només de lectura</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>la carpeta no existe</source>
        <translation>la carpeta no existeix</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>una part del camí no és una carpeta</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>hay demasiados enlaces simbólicos</source>
        <translation>hi ha massa enllaços simbòlics</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>el nombre es demasiado largo</source>
        <translation>el nom és massa llarg</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>el archivo sería demasiado grande</source>
        <translation>el fitxer seria massa gran</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>error de lectura o escritura del disco</source>
        <translation>error de lectura o escriptura del disc</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>hay demasiados archivos abiertos</source>
        <translation>hi ha massa fitxers oberts</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no está abierto para escribir</source>
        <translation>no està obert per escriure</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>el archivo está en uso</source>
        <translation>el fitxer està en ús</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>error del sistema número %1</source>
        <translation>error del sistema número %1</translation>
    </message>
</context>
<context>
    <name>Construcciones</name>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>I (%1, %2, %3) en el primer bisector</source>
        <translation>I (%1, %2, %3) en el primer bisector</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>J (%1, %2, %3) en el segundo bisector</source>
        <translation>J (%1, %2, %3) en el segon bisector</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>paralela al primer bisector</source>
        <translation>paral·lela al primer bisector</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>paralela al segundo bisector</source>
        <translation>paral·lela al segon bisector</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>contenida en el primer bisector</source>
        <translation>continguda en el primer bisector</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>contenida en el segundo bisector</source>
        <translation>continguda en el segon bisector</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>A y B coinciden: no hay recta</source>
        <translation>A i B coincideixen: no hi ha recta</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>Verdadera magnitud %1; α = %2°, β = %3°</source>
        <translation>Veritable magnitud %1; α = %2°, β = %3°</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>C (%1, %2, %3), en un plano de proyección, vista</source>
        <translation>C (%1, %2, %3), en un pla de projecció, vista</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>C (%1, %2, %3), en un plano de proyección, oculta</source>
        <translation>C (%1, %2, %3), en un pla de projecció, oculta</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>C (%1, %2, %3), cuadrante %4, vista</source>
        <translation>C (%1, %2, %3), quadrant %4, vista</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>C (%1, %2, %3), cuadrante %4, oculta</source>
        <translation>C (%1, %2, %3), quadrant %4, oculta</translation>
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
        <translation>%1 és la projecció horitzontal de %2: és a la línia de referència de la seva abscissa, a la distància de la línia de terra que marca el seu allunyament (per sota si és positiu).</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1 es la proyección vertical de %2: está en la referencia de su abscisa, a su cota de la línea de tierra (por encima si es positiva).</source>
        <translation>%1 és la projecció vertical de %2: és a la línia de referència de la seva abscissa, a la distància de la línia de terra que marca la seva cota (per sobre si és positiva).</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta no tiene traza horizontal: es paralela al plano horizontal, su cota no cambia.</source>
        <translation>Aquesta recta no té traça horitzontal: és paral·lela al pla horitzontal, la seva cota no canvia.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta no tiene traza vertical: es paralela al plano vertical, su alejamiento no cambia.</source>
        <translation>Aquesta recta no té traça vertical: és paral·lela al pla vertical, el seu allunyament no canvia.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>En una recta de perfil las trazas se hallan con su tercera proyección y vuelven a la referencia común de A y B.</source>
        <translation>En una recta de perfil les traces es troben amb la seva tercera projecció i tornen a la línia de referència comuna d&apos;A i B.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1 está donde la proyección vertical corta a la línea de tierra; %2, sobre la proyección horizontal, en la referencia que pasa por %1.</source>
        <translation>%1 és on la projecció vertical talla la línia de terra; %2, sobre la projecció horitzontal, a la línia de referència que passa per %1.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1 está donde la proyección horizontal corta a la línea de tierra; %2, sobre la proyección vertical, en la referencia que pasa por %1.</source>
        <translation>%1 és on la projecció horitzontal talla la línia de terra; %2, sobre la projecció vertical, a la línia de referència que passa per %1.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Dibuje las proyecciones de A y B, las trazas de la recta y los extremos de su tramo visto. Pulse en el dibujo, o mueva el cursor con las flechas y pulse Intro.</source>
        <translation>Dibuixeu les projeccions d&apos;A i B, les traces de la recta i els extrems del seu tram vist. Feu clic al dibuix, o moveu el cursor amb les fletxes i premeu Retorn.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>tramo visto (1)</source>
        <translation>tram vist (1)</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>tramo visto (2)</source>
        <translation>tram vist (2)</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta no pasa por el primer cuadrante: no tiene tramo visto.</source>
        <translation>Aquesta recta no passa pel primer quadrant: no té tram vist.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta pasa por el primer cuadrante: tiene tramo visto.</source>
        <translation>Aquesta recta passa pel primer quadrant: té tram vist.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Ese extremo del tramo visto ya está marcado: marque el otro.</source>
        <translation>Aquest extrem del tram vist ja està marcat: marqueu l&apos;altre.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>El tramo visto es el del primer cuadrante, con alejamiento y cota positivos: acaba en una traza, o en el borde del dibujo donde sigue sin fin.</source>
        <translation>El tram vist és el del primer quadrant, amb allunyament i cota positius: acaba en una traça, o a la vora del dibuix on continua sense fi.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta sí tiene traza horizontal: su proyección vertical corta a la línea de tierra.</source>
        <translation>Aquesta recta sí que té traça horitzontal: la seva projecció vertical talla la línia de terra.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta sí tiene traza vertical: su proyección horizontal corta a la línea de tierra.</source>
        <translation>Aquesta recta sí que té traça vertical: la seva projecció horitzontal talla la línia de terra.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1: correcto.</source>
        <translation>%1: correcte.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1: no es correcto. %2</source>
        <translation>%1: no és correcte. %2</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Const&amp;ruir</source>
        <translation>Const&amp;ruir</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Modo: construir la solución en el dibujo</source>
        <translation>Mode: construir la solució al dibuix</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Dibujo para construir la solución</source>
        <translation>Dibuix per construir la solució</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Pulse donde va el elemento, o mueva el cursor con las flechas (con Mayús, de diez en diez) y pulse Intro.</source>
        <translation>Feu clic on va l&apos;element, o moveu el cursor amb les fletxes (amb Maj, de deu en deu) i premeu Retorn.</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>No t&amp;iene</source>
        <translation>No &amp;en té</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>El elemento elegido no existe: traza que falta o ningún tramo visto</source>
        <translation>L&apos;element triat no existeix: traça que falta o cap tram vist</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Colocar %1</source>
        <translation>Col·locar %1</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Pistas</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Elemento que se coloca</source>
        <translation>Element que es col·loca</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Elemento que se coloca: %1</source>
        <translation>Element que es col·loca: %1</translation>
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
        <translation>al primer quadrant</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el segundo cuadrante</source>
        <translation>al segon quadrant</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el tercer cuadrante</source>
        <translation>al tercer quadrant</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el cuarto cuadrante</source>
        <translation>al quart quadrant</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el semiplano horizontal anterior</source>
        <translation>al semiplà horitzontal anterior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el semiplano horizontal posterior</source>
        <translation>al semiplà horitzontal posterior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el semiplano vertical superior</source>
        <translation>al semiplà vertical superior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el semiplano vertical inferior</source>
        <translation>al semiplà vertical inferior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en la línea de tierra</source>
        <translation>a la línia de terra</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al primer cuadrante</source>
        <translation>al primer quadrant</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al segundo cuadrante</source>
        <translation>al segon quadrant</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al tercer cuadrante</source>
        <translation>al tercer quadrant</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al cuarto cuadrante</source>
        <translation>al quart quadrant</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al semiplano horizontal anterior</source>
        <translation>al semiplà horitzontal anterior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al semiplano horizontal posterior</source>
        <translation>al semiplà horitzontal posterior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al semiplano vertical superior</source>
        <translation>al semiplà vertical superior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al semiplano vertical inferior</source>
        <translation>al semiplà vertical inferior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>a la línea de tierra</source>
        <translation>a la línia de terra</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>se ve</source>
        <translation>es veu</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculta por el plano vertical</source>
        <translation>queda oculta pel pla vertical</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculta por el plano horizontal</source>
        <translation>queda oculta pel pla horitzontal</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculta por los dos planos</source>
        <translation>queda oculta pels dos plans</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculto por el plano vertical</source>
        <translation>queda ocult pel pla vertical</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculto por el plano horizontal</source>
        <translation>queda ocult pel pla horitzontal</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculto por los dos planos</source>
        <translation>queda ocult pels dos plans</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>A y B coinciden: no determinan una recta, sino un punto.</source>
        <translation>A i B coincideixen: no determinen una recta, sinó un punt.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta es la propia línea de tierra: tiene cota cero y alejamiento cero en todos sus puntos.</source>
        <translation>La recta és la mateixa línia de terra: té cota zero i allunyament zero en tots els seus punts.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta está contenida en el plano horizontal: tiene cota cero en todos sus puntos.</source>
        <translation>La recta està continguda al pla horitzontal: té cota zero en tots els seus punts.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Corta la línea de tierra en %1, su traza vertical.</source>
        <translation>Talla la línia de terra al punt %1, la seva traça vertical.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta está contenida en el plano vertical: tiene alejamiento cero en todos sus puntos.</source>
        <translation>La recta està continguda al pla vertical: té allunyament zero en tots els seus punts.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Corta la línea de tierra en %1, su traza horizontal.</source>
        <translation>Talla la línia de terra al punt %1, la seva traça horitzontal.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta es paralela a la línea de tierra: conserva su cota y su alejamiento, y no tiene trazas.</source>
        <translation>La recta és paral·lela a la línia de terra: manté la cota i l&apos;allunyament, i no té traces.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta es paralela al plano vertical: conserva su alejamiento y no tiene traza vertical. Corta al plano horizontal en %1, su traza horizontal.</source>
        <translation>La recta és paral·lela al pla vertical: manté l&apos;allunyament i no té traça vertical. Talla el pla horitzontal al punt %1, la seva traça horitzontal.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta es paralela al plano horizontal: conserva su cota y no tiene traza horizontal. Corta al plano vertical en %1, su traza vertical.</source>
        <translation>La recta és paral·lela al pla horitzontal: manté la cota i no té traça horitzontal. Talla el pla vertical al punt %1, la seva traça vertical.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta corta la línea de tierra: en ese punto, de cota cero y alejamiento cero, coinciden sus dos trazas, %1 y %2.</source>
        <translation>La recta talla la línia de terra: en aquest punt, de cota zero i allunyament zero, coincideixen les seves dues traces, %1 i %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta corta al plano horizontal en %1, su traza horizontal, y al plano vertical en %2, su traza vertical.</source>
        <translation>La recta talla el pla horitzontal al punt %1, la seva traça horitzontal, i el pla vertical al punt %2, la seva traça vertical.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Hasta la línea de tierra la recta está %1: %2.</source>
        <translation>Fins a la línia de terra, la recta és %1: %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Hasta %1 la recta está %2: %3.</source>
        <translation>Fins a la traça %1, la recta és %2: %3.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Entre la línea de tierra y %1 está %2: %3.</source>
        <translation>Entre la línia de terra i la traça %1, la recta és %2: %3.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Entre %1 y la línea de tierra está %2: %3.</source>
        <translation>Entre la traça %1 i la línia de terra, la recta és %2: %3.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Entre %1 y %2 está %3: %4.</source>
        <translation>Entre les traces %1 i %2, la recta és %3: %4.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Más allá de la línea de tierra pasa %1: %2.</source>
        <translation>Més enllà de la línia de terra, passa %1: %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Más allá de %1 pasa %2: %3.</source>
        <translation>Més enllà de la traça %1, passa %2: %3.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>El punto está %1: %2.</source>
        <translation>El punt és %1: %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Es una recta de perfil: está en un plano perpendicular a la línea de tierra.</source>
        <translation>És una recta de perfil: està continguda en un pla perpendicular a la línia de terra.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Está entera %1: %2.</source>
        <translation>Tota la recta és %1: %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Atraviesa los cuadrantes %1.</source>
        <translation>Travessa els quadrants %1.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Ningún tramo pasa por el primer cuadrante: la recta no se ve.</source>
        <translation>Cap tram no passa pel primer quadrant: la recta no es veu.</translation>
    </message>
</context>
<context>
    <name>Fichas</name>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Semilla %1 · escala: 1 unidad = %2 mm</source>
        <translation>Llavor %1 · escala: 1 unitat = %2 mm</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Nombre:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Cuadrantes:</source>
        <translation>Quadrants:</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Traza %1:</source>
        <translation>Traça %1:</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Bisectores:</source>
        <translation>Bisectors:</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>V. magnitud, α, β:</source>
        <translation>V. magnitud, α, β:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>N&amp;uevo</source>
        <translation>&amp;Nou</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Otra semilla al azar</source>
        <translation>Una altra llavor a l&apos;atzar</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Rectas: %1 · %2</source>
        <translation>Rectes: %1 · %2</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Ficha de rectas</source>
        <translation>Fitxa de rectes</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Dibuje cada recta AB en el sistema diédrico, halle sus trazas y diga su nombre y los cuadrantes que atraviesa.</source>
        <translation>Dibuixeu cada recta AB en el sistema dièdric, trobeu-ne les traces i digueu-ne el nom i els quadrants que travessa.</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Coordenadas: abscisa, alejamiento y cota. Halle también bisectores, verdadera magnitud, α, β y C.</source>
        <translation>Coordenades: abscissa, allunyament i cota. Trobeu també bisectors, veritable magnitud, α, β i C.</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Soluciones · %1</source>
        <translation>Solucions · %1</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>el número de ejercicios va de 1 a %1</source>
        <translation>el nombre d&apos;exercicis va d&apos;1 a %1</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>no se ha elegido ningún tipo de recta</source>
        <translation>no s&apos;ha triat cap tipus de recta</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>no se puede dibujar el PDF</source>
        <translation>no es pot dibuixar el PDF</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>fichas.pdf</source>
        <translation>fitxes.pdf</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Fichas · Brelox de la recta</source>
        <translation>Fitxes · Brelox de la recta</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Fichas para imprimir</source>
        <translation>Fitxes per imprimir</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Encabezado de la ficha</source>
        <translation>Capçalera de la fitxa</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Número de ejercicios</source>
        <translation>Nombre d&apos;exercicis</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Tipos de recta, por turnos</source>
        <translation>Tipus de recta, per torns</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Semilla de la ficha</source>
        <translation>Llavor de la fitxa</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Qué hojas se imprimen</source>
        <translation>Quins fulls s&apos;imprimeixen</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Archivo PDF</source>
        <translation>Fitxer PDF</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Elegir el archivo PDF</source>
        <translation>Triar el fitxer PDF</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Guardar la ficha en PDF</source>
        <translation>Desar la fitxa en PDF</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Estado de la ficha</source>
        <translation>Estat de la fitxa</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>p. ej. Prof.ª García · 1.º de Bachillerato</source>
        <translation>p. ex. Prof.a Garcia · 1r de Batxillerat</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>El ejercicio 1 parte de esta semilla, el 2 de la siguiente...</source>
        <translation>L&apos;exercici 1 parteix d&apos;aquesta llavor; el 2, de la següent...</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Elegir…</source>
        <translation>T&amp;riar…</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Guardar PDF</source>
        <translation>&amp;Desar PDF</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>E&amp;ncabezado:</source>
        <translation>&amp;Capçalera:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Ejercicios:</source>
        <translation>&amp;Exercicis:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Tipos:</source>
        <translation>&amp;Tipus:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Semilla:</source>
        <translation>&amp;Llavor:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Hojas:</source>
        <translation>F&amp;ulls:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Archivo:</source>
        <translation>&amp;Fitxer:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Enunciados y soluciones</source>
        <translation>Enunciats i solucions</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Solo enunciados</source>
        <translation>Només enunciats</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Solo soluciones</source>
        <translation>Només solucions</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Elija al menos un tipo de recta.</source>
        <translation>Trieu almenys un tipus de recta.</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Escriba el nombre del archivo PDF.</source>
        <translation>Escriviu el nom del fitxer PDF.</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>No se pudo guardar la ficha: %1</source>
        <translation>No s&apos;ha pogut desar la fitxa: %1</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Ficha guardada en %1.</source>
        <translation>Fitxa desada a %1.</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Guardar la ficha</source>
        <translation>Desar la fitxa</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Documentos PDF (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Banco &amp;Moodle…</source>
        <translation>Banc &amp;Moodle…</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Guardar los ejercicios como banco de preguntas de Moodle</source>
        <translation>Desa els exercicis com a banc de preguntes de Moodle</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Los mismos ejercicios que la ficha, como preguntas de Moodle (XML) que se corrigen solas</source>
        <translation>Els mateixos exercicis que la fitxa, com a preguntes de Moodle (XML) que es corregeixen soles</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>con el &amp;dibujo</source>
        <translation>amb el di&amp;buix</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Las preguntas dan el dibujo de cada recta</source>
        <translation>Les preguntes donen el dibuix de cada recta</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>No se pudo guardar el banco de preguntas: %1</source>
        <translation>No s&apos;ha pogut desar el banc de preguntes: %1</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Banco de preguntas guardado en %1.</source>
        <translation>Banc de preguntes desat a %1.</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Guardar el banco de preguntas de Moodle</source>
        <translation>Desa el banc de preguntes de Moodle</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Preguntas de Moodle en XML (*.xml)</source>
        <translation>Preguntes de Moodle en XML (*.xml)</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>banco.xml</source>
        <translation>banc.xml</translation>
    </message>
</context>
<context>
    <name>Idioma</name>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Idioma y notación</source>
        <translation>Idioma i notació</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>La elección vale hasta que se cierre el programa: no se pudo guardar para la próxima vez (%1).</source>
        <translation>L&apos;elecció val fins que es tanqui el programa: no s&apos;ha pogut desar per a la propera vegada (%1).</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Como en el diseño (a, a`)</source>
        <translation>Com al disseny (a, a`)</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>A′ y A″</source>
        <translation>A′ i A″</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>A₁ y A₂</source>
        <translation>A₁ i A₂</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Portuguesa (A₁, A₂, H, F)</source>
        <translation>Portuguesa (A₁, A₂, H, F)</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Inglesa (a, a′, HT, VT)</source>
        <translation>Anglesa (a, a′, HT, VT)</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Idioma y notación de las proyecciones</source>
        <translation>Idioma i notació de les projeccions</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Notación</source>
        <translation>Notació</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Letras de las proyecciones</source>
        <translation>Lletres de les projeccions</translation>
    </message>
</context>
<context>
    <name>Lectura</name>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>%1 y %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Es un punto de la línea de tierra.</source>
        <translation>És un punt de la línia de terra.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Es un punto del plano horizontal.</source>
        <translation>És un punt del pla horitzontal.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Es un punto del plano vertical.</source>
        <translation>És un punt del pla vertical.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Es un punto del cuadrante %1.</source>
        <translation>És un punt del quadrant %1.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Está contenida en la línea de tierra.</source>
        <translation>Està continguda a la línia de terra.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Está contenida en el plano horizontal.</source>
        <translation>Està continguda al pla horitzontal.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Está contenida en el plano vertical.</source>
        <translation>Està continguda al pla vertical.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Atraviesa el cuadrante %1.</source>
        <translation>Travessa el quadrant %1.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Atraviesa los cuadrantes %1.</source>
        <translation>Travessa els quadrants %1.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source> Corta la línea de tierra.</source>
        <translation> Talla la línia de terra.</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Sin traza horizontal</source>
        <translation>Sense traça horitzontal</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Sin traza vertical</source>
        <translation>Sense traça vertical</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Traza horizontal en (%1, %2)</source>
        <translation>Traça horitzontal al punt (%1, %2)</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Traza vertical en (%1, %2)</source>
        <translation>Traça vertical al punt (%1, %2)</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>A y B coinciden.</source>
        <translation>A i B coincideixen.</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Recta %1</source>
        <translation>Recta %1</translation>
    </message>
    <message>
        <location filename="../session/session.cpp"/>
        <source>Sin dibujo todavía: mueva un deslizador o pulse un ejemplo.</source>
        <translation>Encara no hi ha dibuix: moveu un control lliscant o premeu un exemple.</translation>
    </message>
</context>
<context>
    <name>LineaDeOrdenes</name>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>ARCHIVO.png</source>
        <translation>FITXER.png</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>guarda el dibujo de la recta AB en PNG, igual que en pantalla (en JPEG si el nombre acaba en .jpg)</source>
        <translation>desa el dibuix de la recta AB en PNG, tal com es veu a la pantalla (en JPEG si el nom acaba en .jpg)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>x,a,c</source>
        <translation>x,a,c</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>punto A: abscisa, alejamiento y cota</source>
        <translation>punt A: abscissa, allunyament i cota</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>punto B: abscisa, alejamiento y cota</source>
        <translation>punt B: abscissa, allunyament i cota</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>escribe en JSON la recta AB resuelta: nombre, trazas, bisectores, cuadrantes, verdadera magnitud</source>
        <translation>escriu en JSON la recta AB resolta: nom, traces, bisectors, quadrants, veritable magnitud</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>C1,C2,...</source>
        <translation>C1,C2,...</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>construcciones del dibujo: bisectors, true-length, third, point-c</source>
        <translation>construccions del dibuix: bisectors, true-length, third, point-c</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>abscisa del punto C, de -150 a 150 (alejamiento en una recta de perfil; 0 si no se da)</source>
        <translation>abscissa del punt C, de -150 a 150 (allunyament en una recta de perfil; 0 si no es dona)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>guarda la vista 3D de la recta, con sus construcciones, en lugar del dibujo</source>
        <translation>desa la vista 3D de la recta, amb les seves construccions, en lloc del dibuix</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>ARCHIVO.pdf</source>
        <translation>FITXER.pdf</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>escribe una ficha A4 en PDF: enunciados y soluciones</source>
        <translation>escriu una fitxa A4 en PDF: enunciats i solucions</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>número de ejercicios de la ficha, de 1 a 12 (6 si no se da)</source>
        <translation>nombre d&apos;exercicis de la fitxa, d&apos;1 a 12 (6 si no s&apos;indica)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>T1,T2,...</source>
        <translation>T1,T2,...</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>tipos de recta, por turnos (cualquiera si no se da)</source>
        <translation>tipus de recta, per torns (qualsevol si no s&apos;indica)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>semilla de 0 a 4294967295: el ejercicio i parte de N + i (al azar si no se da)</source>
        <translation>llavor de 0 a 4294967295: l&apos;exercici i parteix de N + i (a l&apos;atzar si no s&apos;indica)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>TEXTO</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>encabezado de la ficha: el profesor, el curso...</source>
        <translation>capçalera de la fitxa: el professor, el curs...</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>solo la hoja de enunciados</source>
        <translation>només el full d&apos;enunciats</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>solo las hojas de soluciones</source>
        <translation>només els fulls de solucions</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>muestra esta ayuda</source>
        <translation>mostra aquesta ajuda</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>no se pudo escribir en la salida estándar: %1</source>
        <translation>no s&apos;ha pogut escriure a la sortida estàndard: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 o %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>de %1 a %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>  %1: abscisa %2, alejamiento %3, cota %4</source>
        <translation>  %1: abscissa %2, allunyament %3, cota %4</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Uso: brelox [opciones]</source>
        <translation>Ús: brelox [opcions]</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Sin opciones abre la ventana. Con estas opciones trabaja sin ventana:</source>
        <translation>Sense opcions obre la finestra. Amb aquestes opcions treballa sense finestra:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Límites de los puntos, los de los deslizadores:</source>
        <translation>Límits dels punts, els mateixos dels controls lliscants:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Tipos de recta: %1.</source>
        <translation>Tipus de recta: %1.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Ejemplos:</source>
        <translation>Exemples:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>recta.png</source>
        <translation>recta.png</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>fichas.pdf</source>
        <translation>fitxes.pdf</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>1.º B</source>
        <translation>1r B</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Estado de salida: 0 hecho, 1 no se pudo escribir el archivo, 2 opciones incorrectas.</source>
        <translation>Estat de sortida: 0 fet, 1 no s&apos;ha pogut escriure el fitxer, 2 opcions incorrectes.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>argumento de más: %1</source>
        <translation>argument de més: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>opción desconocida: %1 (vea brelox --help)</source>
        <translation>opció desconeguda: %1 (vegeu brelox --help)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 aparece más de una vez</source>
        <translation>%1 apareix més d&apos;una vegada</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 no lleva valor</source>
        <translation>%1 no porta cap valor</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 necesita un valor</source>
        <translation>%1 necessita un valor</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: %2 necesita tres números: abscisa, alejamiento y cota</source>
        <translation>%1: %2 necessita tres nombres: abscissa, allunyament i cota</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: la abscisa %2 está fuera de los límites (%3)</source>
        <translation>%1: l&apos;abscissa %2 és fora dels límits (%3)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: el alejamiento %2 está fuera de los límites (%3)</source>
        <translation>%1: l&apos;allunyament %2 és fora dels límits (%3)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: la cota %2 está fuera de los límites (%3)</source>
        <translation>%1: la cota %2 és fora dels límits (%3)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: %2: %3 no es un número entero</source>
        <translation>%1: %2: %3 no és un nombre enter</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--kinds: %1 no es un tipo de recta; los tipos son %2</source>
        <translation>--kinds: %1 no és un tipus de recta; els tipus són %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--show: %1 no es una construcción; son %2</source>
        <translation>--show: %1 no és una construcció; són %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--point-c: %1 debe ser un número entero de %2 a %3</source>
        <translation>--point-c: %1 ha de ser un nombre enter de %2 a %3</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--export: %1 debe acabar en .png, .jpg o .jpeg, que dicen el formato de la imagen</source>
        <translation>--export: %1 ha d&apos;acabar en .png, .jpg o .jpeg, que indiquen el format de la imatge</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 necesita %2: abscisa, alejamiento y cota, p. ej. %3</source>
        <translation>%1 necessita %2: abscissa, allunyament i cota, p. ex. %3</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>no se pudo guardar la imagen: %1</source>
        <translation>no s&apos;ha pogut desar la imatge: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--count: %1 debe ser un número entero de 1 a %2</source>
        <translation>--count: %1 ha de ser un nombre enter d&apos;1 a %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--seed: %1 debe ser un número entero de 0 a %2</source>
        <translation>--seed: %1 ha de ser un nombre enter de 0 a %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--solo-enunciados y --solo-soluciones no pueden ir juntas</source>
        <translation>--solo-enunciados i --solo-soluciones no poden anar juntes</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>no se pudo guardar la ficha: %1</source>
        <translation>no s&apos;ha pogut desar la fitxa: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Semilla: %1</source>
        <translation>Llavor: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 y %2 no pueden ir juntas: una tarea cada vez</source>
        <translation>%1 i %2 no poden anar juntes: una tasca cada vegada</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>falta --export, --worksheet o --solve (vea brelox --help)</source>
        <translation>falta --export, --worksheet o --solve (vegeu brelox --help)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 no sirve con %2</source>
        <translation>%1 no serveix amb %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 necesita el nombre del archivo</source>
        <translation>%1 necessita el nom del fitxer</translation>
    </message>
    <message>
        <location filename="../app/main.cpp"/>
        <source>brelox necesita una pantalla: ejecútelo desde una sesión de escritorio, o ponga QT_QPA_PLATFORM=offscreen para una prueba sin ventana.</source>
        <translation>brelox necessita una pantalla: executeu-lo des d&apos;una sessió d&apos;escriptori, o definiu QT_QPA_PLATFORM=offscreen per fer una prova sense finestra.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>ARCHIVO.xml</source>
        <translation>FITXER.xml</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>escribe los ejercicios de la ficha como banco de preguntas de Moodle (XML)</source>
        <translation>escriu els exercicis de la fitxa com a banc de preguntes de Moodle (XML)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>con --moodle: cada pregunta da el dibujo de la recta; las trazas leídas en él valen con 5 unidades de margen</source>
        <translation>amb --moodle: cada pregunta dona el dibuix de la recta; les traces que s&apos;hi llegeixen valen amb 5 unitats de marge</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>banco.xml</source>
        <translation>banc.xml</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>falta --export, --worksheet, --moodle o --solve (vea brelox --help)</source>
        <translation>falta --export, --worksheet, --moodle o --solve (vegeu brelox --help)</translation>
    </message>
    <message>
        <location filename="../app/command_line_sheets.cpp"/>
        <source>no se pudo guardar el banco de preguntas: %1</source>
        <translation>no s&apos;ha pogut desar el banc de preguntes: %1</translation>
    </message>
</context>
<context>
    <name>Paneles</name>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>Cálculo de las BRELOX H y V </source>
        <translation>Càlcul de les BRELOX H i V </translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>de una recta.</source>
        <translation>d&apos;una recta.</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>Prácticas de Dibujo Técnico</source>
        <translation>Pràctiques de Dibuix Tècnic</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>( Sistema Diédrico )</source>
        <translation>( Sistema Dièdric )</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>brelox: proyecto docente libre</source>
        <translation>brelox: projecte docent lliure</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                        PROGRAMA   B R E L O X</source>
        <translation>                        PROGRAMA   B R E L O X</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     Este programa halla de forma instantánea las brelox</source>
        <translation>     Aquest programa troba a l&apos;instant les brelox</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     de cualquier recta ( h - h&apos;   y  v - v&apos; ) así como su </source>
        <translation>     de qualsevol recta ( h - h&apos;   i  v - v&apos; ), i el seu </translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     nombre y definición </source>
        <translation>     nom i definició </translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     ( oblicua, perfil, horizontal, frontal, paralela, de punta</source>
        <translation>     ( obliqua, perfil, horitzontal, frontal, paral·lela, de punta</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     y vertical)</source>
        <translation>     i vertical)</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     Símbolos utilizados:</source>
        <translation>     Símbols utilitzats:</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                  =   paralela al ..</source>
        <translation>                  =  paral·lela a ..</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                  /   oblicua  al ..</source>
        <translation>                  /  obliqua    a ..</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                 ÷    perpendicular al ..</source>
        <translation>                 ÷   perpendicular a ..</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                 LT  línea de tierra</source>
        <translation>                 LT  línia de terra</translation>
    </message>
</context>
<context>
    <name>Practica</name>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>ninguno</source>
        <translation>cap</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>no tiene</source>
        <translation>no en té</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza horizontal: correcta, %1.</source>
        <translation>Traça horitzontal: correcta, %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza vertical: correcta, %1.</source>
        <translation>Traça vertical: correcta, %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza horizontal: incorrecta: ha escrito %1.</source>
        <translation>Traça horitzontal: incorrecta; heu escrit %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza vertical: incorrecta: ha escrito %1.</source>
        <translation>Traça vertical: incorrecta; heu escrit %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Pista: la recta es paralela al plano horizontal, no lo corta.</source>
        <translation>Pista: la recta és paral·lela al pla horitzontal, no el talla.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Pista: la recta es paralela al plano vertical, no lo corta.</source>
        <translation>Pista: la recta és paral·lela al pla vertical, no el talla.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Pista: la traza horizontal está donde la proyección vertical corta a la línea de tierra.</source>
        <translation>Pista: la traça horitzontal és on la projecció vertical talla la línia de terra.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Pista: la traza vertical está donde la proyección horizontal corta a la línea de tierra.</source>
        <translation>Pista: la traça vertical és on la projecció horitzontal talla la línia de terra.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>y</source>
        <translation>i</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba la traza horizontal: abscisa y alejamiento, o «no tiene».</source>
        <translation>Escriviu la traça horitzontal: abscissa i allunyament, o «no en té».</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba la traza vertical: abscisa y cota, o «no tiene».</source>
        <translation>Escriviu la traça vertical: abscissa i cota, o «no en té».</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>En la traza horizontal «%1» no es un número entero.</source>
        <translation>A la traça horitzontal, «%1» no és un nombre enter.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>En la traza vertical «%1» no es un número entero.</source>
        <translation>A la traça vertical, «%1» no és un nombre enter.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba la traza horizontal con dos números: abscisa y alejamiento, por ejemplo 80, 50.</source>
        <translation>Escriviu la traça horitzontal amb dos nombres: abscissa i allunyament, per exemple 80, 50.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba la traza vertical con dos números: abscisa y cota, por ejemplo 80, 50.</source>
        <translation>Escriviu la traça vertical amb dos nombres: abscissa i cota, per exemple 80, 50.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>El punto %1 de la traza horizontal queda fuera del dibujo: la abscisa va de %2 a %3.</source>
        <translation>El punt %1 de la traça horitzontal queda fora del dibuix: l&apos;abscissa va de %2 a %3.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>El punto %1 de la traza vertical queda fuera del dibujo: la abscisa va de %2 a %3.</source>
        <translation>El punt %1 de la traça vertical queda fora del dibuix: l&apos;abscissa va de %2 a %3.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba los cuadrantes que atraviesa, en orden.</source>
        <translation>Escriviu els quadrants que travessa, en ordre.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>«%1» no es un cuadrante: escriba I, II, III o IV.</source>
        <translation>«%1» no és un quadrant: escriviu I, II, III o IV.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Nombre: correcto, %1.</source>
        <translation>Nom: correcte, %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Nombre: incorrecto. Pista: compare las abscisas, los alejamientos y las cotas de A y B: ¿cuáles son iguales?</source>
        <translation>Nom: incorrecte. Pista: compareu les abscisses, els allunyaments i les cotes d&apos;A i B: quines són iguals?</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Cuadrantes: correcto, %1.</source>
        <translation>Quadrants: correcte, %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Cuadrantes: incorrecto. Pista: la recta cambia de cuadrante en cada traza; siga la recta de un extremo al otro.</source>
        <translation>Quadrants: incorrecte. Pista: la recta canvia de quadrant a cada traça; seguiu la recta d&apos;un extrem a l&apos;altre.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Nombre: %1.</source>
        <translation>Nom: %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza horizontal: %1.</source>
        <translation>Traça horitzontal: %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza vertical: %1.</source>
        <translation>Traça vertical: %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Cuadrantes: %1.</source>
        <translation>Quadrants: %1.</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>horizontal</source>
        <translation>horitzontal</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>frontal</source>
        <translation>frontal</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>vertical</source>
        <translation>vertical</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>de punta</source>
        <translation>de punta</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>de perfil</source>
        <translation>de perfil</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>oblicua</source>
        <translation>obliqua</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>paralela a la LT</source>
        <translation>paral·lela a la LT</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>que corta a la LT</source>
        <translation>que talla la LT</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>cualquiera</source>
        <translation>qualsevol</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>contenida</source>
        <translation>continguda</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Primer bisector: correcto, %1.</source>
        <translation>Primer bisector: correcte, %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Segundo bisector: correcto, %1.</source>
        <translation>Segon bisector: correcte, %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Primer bisector: incorrecto: ha escrito %1.</source>
        <translation>Primer bisector: incorrecte; heu escrit %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Segundo bisector: incorrecto: ha escrito %1.</source>
        <translation>Segon bisector: incorrecte; heu escrit %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: todos los puntos de la recta están en este bisector.</source>
        <translation>Pista: tots els punts de la recta són en aquest bisector.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: la recta es paralela a este bisector: no lo corta en ningún punto.</source>
        <translation>Pista: la recta és paral·lela a aquest bisector, no el talla.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: en el primer bisector la cota es igual al alejamiento: el punto tiene sus dos proyecciones simétricas respecto de la línea de tierra.</source>
        <translation>Pista: en el primer bisector la cota és igual a l&apos;allunyament: les dues projeccions del punt són simètriques respecte de la línia de terra.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: en el segundo bisector la cota es igual al alejamiento cambiado de signo: las dos proyecciones del punto coinciden, donde se cortan las de la recta.</source>
        <translation>Pista: en el segon bisector la cota és igual a l&apos;allunyament canviat de signe: les dues projeccions del punt coincideixen, on es tallen les de la recta.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>«%1» no es un número: escriba por ejemplo 91,65 o 40/3.</source>
        <translation>«%1» no és un nombre: escriviu, per exemple, 91,65 o 40/3.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Escriba un número, por ejemplo 91,65.</source>
        <translation>Escriviu un nombre, per exemple 91,65.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Escriba el punto del bisector: abscisa, alejamiento y cota, por ejemplo 40/3; 100/3; 100/3, o «no tiene», o «contenida».</source>
        <translation>Escriviu el punt del bisector: abscissa, allunyament i cota, per exemple 40/3; 100/3; 100/3, o «no en té», o «continguda».</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Escriba las dos coordenadas de C que se piden, por ejemplo 30; 42,5.</source>
        <translation>Escriviu les dues coordenades de C que es demanen, per exemple 30; 42,5.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C de la recta con abscisa %1: alejamiento y cota</source>
        <translation>Punt C de la recta amb abscissa %1: allunyament i cota</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C de la recta con alejamiento %1: abscisa y cota</source>
        <translation>Punt C de la recta amb allunyament %1: abscissa i cota</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C de la recta con cota %1: abscisa y alejamiento</source>
        <translation>Punt C de la recta amb cota %1: abscissa i allunyament</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Verdadera magnitud: correcta, %1.</source>
        <translation>Veritable magnitud: correcta, %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Verdadera magnitud: incorrecta: ha escrito %1.</source>
        <translation>Veritable magnitud: incorrecta; heu escrit %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: es la hipotenusa del triángulo rectángulo que tiene por catetos la proyección horizontal del segmento y la diferencia de cotas de A y B.</source>
        <translation>Pista: és la hipotenusa del triangle rectangle que té per catets la projecció horitzontal del segment i la diferència de cotes d&apos;A i B.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Ángulo con H: correcto, %1°.</source>
        <translation>Angle amb H: correcte, %1°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Ángulo con H: incorrecto: ha escrito %1°.</source>
        <translation>Angle amb H: incorrecte; heu escrit %1°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: α es el ángulo que forma la verdadera magnitud con la proyección horizontal, en el triángulo de la diferencia de cotas.</source>
        <translation>Pista: α és l&apos;angle que forma la veritable magnitud amb la projecció horitzontal, en el triangle de la diferència de cotes.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Ángulo con V: correcto, %1°.</source>
        <translation>Angle amb V: correcte, %1°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Ángulo con V: incorrecto: ha escrito %1°.</source>
        <translation>Angle amb V: incorrecte; heu escrit %1°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: β es el ángulo que forma la verdadera magnitud con la proyección vertical, en el triángulo de la diferencia de alejamientos.</source>
        <translation>Pista: β és l&apos;angle que forma la veritable magnitud amb la projecció vertical, en el triangle de la diferència d&apos;allunyaments.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C: correcto, %1.</source>
        <translation>Punt C: correcte, %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C: incorrecto: ha escrito %1 y %2.</source>
        <translation>Punt C: incorrecte; heu escrit %1 i %2.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>C no está en la recta: en ese punto la recta tiene otra abscisa.</source>
        <translation>C no és a la recta: en aquest punt la recta té una altra abscissa.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>C no está en la recta: en ese punto la recta tiene otro alejamiento.</source>
        <translation>C no és a la recta: en aquest punt la recta té un altre allunyament.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>C no está en la recta: en ese punto la recta tiene otra cota.</source>
        <translation>C no és a la recta: en aquest punt la recta té una altra cota.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: C está en la recta cuando cada proyección de C está sobre la misma proyección de la recta, en una perpendicular a la línea de tierra (en una recta de perfil, use su tercera proyección).</source>
        <translation>Pista: C és a la recta quan cada projecció de C és sobre la mateixa projecció de la recta, en una perpendicular a la línia de terra (en una recta de perfil, feu servir la tercera projecció).</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Primer bisector: %1.</source>
        <translation>Primer bisector: %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Segundo bisector: %1.</source>
        <translation>Segon bisector: %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Verdadera magnitud: %1; α = %2°, β = %3°.</source>
        <translation>Veritable magnitud: %1; α = %2°, β = %3°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C: %1.</source>
        <translation>Punt C: %1.</translation>
    </message>
</context>
<context>
    <name>Practicar</name>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Elija el nombre de la recta.</source>
        <translation>Trieu el nom de la recta.</translation>
    </message>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Lea la recta en el dibujo: nómbrela y dé sus trazas y los cuadrantes que atraviesa. En las trazas se admiten 5 unidades de diferencia.</source>
        <translation>Llegiu la recta al dibuix: digueu-ne el nom, les traces i els quadrants que travessa. A les traces s&apos;admeten 5 unitats de diferència.</translation>
    </message>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Coordenadas: abscisa, alejamiento y cota. Nombre la recta AB y dé sus trazas y los cuadrantes que atraviesa.</source>
        <translation>Coordenades: abscissa, allunyament i cota. Digueu el nom de la recta AB, les seves traces i els quadrants que travessa.</translation>
    </message>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Aciertos: %1 · Fallos: %2 · Racha: %3</source>
        <translation>Encerts: %1 · Errors: %2 · Ratxa: %3</translation>
    </message>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Este ejercicio ya cuenta en la puntuación: pulse «Nuevo» para otro.</source>
        <translation>Aquest exercici ja compta en la puntuació: premeu «Nou» per fer-ne un altre.</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Practicar · Brelox de la recta</source>
        <translation>Practicar · Brelox de la recta</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Tipo de recta</source>
        <translation>Tipus de recta</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Semilla del ejercicio</source>
        <translation>Llavor de l&apos;exercici</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Nuevo ejercicio con otra semilla</source>
        <translation>Exercici nou amb una altra llavor</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Modo: coordenadas de A y B</source>
        <translation>Mode: coordenades d&apos;A i B</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Modo: solo el dibujo</source>
        <translation>Mode: només el dibuix</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Enunciado</source>
        <translation>Enunciat</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Dibujo diédrico del ejercicio</source>
        <translation>Dibuix dièdric de l&apos;exercici</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Nombre de la recta</source>
        <translation>Nom de la recta</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Traza horizontal</source>
        <translation>Traça horitzontal</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Traza vertical</source>
        <translation>Traça vertical</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Cuadrantes que atraviesa</source>
        <translation>Quadrants que travessa</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Aviso del nombre</source>
        <translation>Avís del nom</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Aviso de la traza horizontal</source>
        <translation>Avís de la traça horitzontal</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Aviso de la traza vertical</source>
        <translation>Avís de la traça vertical</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Aviso de los cuadrantes</source>
        <translation>Avís dels quadrants</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Comprobar la respuesta</source>
        <translation>Comprovar la resposta</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Ver la solución</source>
        <translation>Veure la solució</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Hacer fichas en PDF</source>
        <translation>Fer fitxes en PDF</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Veredicto</source>
        <translation>Correcció</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Solución</source>
        <translation>Solució</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Puntuación</source>
        <translation>Puntuació</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>N&amp;uevo</source>
        <translation>No&amp;u</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>C&amp;oordenadas</source>
        <translation>C&amp;oordenades</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Dibujo</source>
        <translation>&amp;Dibuix</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Co&amp;mprobar</source>
        <translation>Co&amp;mprovar</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Ver so&amp;lución</source>
        <translation>Veure soluc&amp;ió</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Fichas…</source>
        <translation>&amp;Fitxes…</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Fichas para imprimir, con sus soluciones (Ctrl+Mayús+P)</source>
        <translation>Fitxes per imprimir, amb les solucions (Ctrl+Maj+P)</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>La misma semilla y el mismo tipo dan el mismo ejercicio.</source>
        <translation>La mateixa llavor i el mateix tipus donen el mateix exercici.</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>abscisa, alejamiento o «no tiene»</source>
        <translation>abscissa, allunyament o «no en té»</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>abscisa, cota o «no tiene»</source>
        <translation>abscissa, cota o «no en té»</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>p. ej. II, I, IV</source>
        <translation>p. ex. II, I, IV</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Tipo:</source>
        <translation>&amp;Tipus:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Semilla:</source>
        <translation>&amp;Llavor:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Modo:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Nombre:</source>
        <translation>&amp;Nom:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Traza &amp;H:</source>
        <translation>Traça &amp;H:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Traza &amp;V:</source>
        <translation>Traça &amp;V:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Cu&amp;adrantes:</source>
        <translation>Qu&amp;adrants:</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>&amp;Ver solución</source>
        <translation>Veure &amp;solució</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>1.er bisector:</source>
        <translation>1r bisector:</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Punto del primer bisector</source>
        <translation>Punt del primer bisector</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>abscisa; alejamiento; cota, «no tiene» o «contenida»</source>
        <translation>abscissa; allunyament; cota, «no en té» o «continguda»</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>2.º bisector:</source>
        <translation>2n bisector:</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Punto del segundo bisector</source>
        <translation>Punt del segon bisector</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Verdadera magnitud:</source>
        <translation>Veritable magnitud:</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Verdadera magnitud de AB</source>
        <translation>Veritable magnitud d&apos;AB</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>p. ej. 91,65</source>
        <translation>p. ex. 91,65</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Ángulo con H (α):</source>
        <translation>Angle amb H (α):</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Ángulo alfa con el plano horizontal</source>
        <translation>Angle alfa amb el pla horitzontal</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>grados, p. ej. 25,9</source>
        <translation>graus, p. ex. 25,9</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Ángulo con V (β):</source>
        <translation>Angle amb V (β):</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Ángulo beta con el plano vertical</source>
        <translation>Angle beta amb el pla vertical</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>grados, p. ej. 12,6</source>
        <translation>graus, p. ex. 12,6</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Punto C de la recta</source>
        <translation>Punt C de la recta</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>las dos coordenadas, p. ej. 30; 40</source>
        <translation>les dues coordenades, p. ex. 30; 40</translation>
    </message>
</context>
<context>
    <name>Recta</name>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>nombre</source>
        <translation>nom</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>definición</source>
        <translation>definició</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>ES UN PUNTO</source>
        <translation>ÉS UN PUNT</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>VERTICAL</source>
        <translation>VERTICAL</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> ÷ AL H, = AL V</source>
        <translation> ÷ AL H, = AL V</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>DE PUNTA</source>
        <translation>DE PUNTA</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> = AL H, ÷ AL V </source>
        <translation> = AL H, ÷ AL V </translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>DE PERFIL</source>
        <translation>DE PERFIL</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>/ AL H Y V,÷ A L.T.</source>
        <translation>/ AL H I V,÷ A L.T.</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>PARALELA A L.T.</source>
        <translation>PARAL·LELA A L.T.</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>= AL H ,V  Y L.T.</source>
        <translation>= AL H, V I L.T.</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>FRONTAL</source>
        <translation>FRONTAL</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> / AL H, = AL V </source>
        <translation> / AL H, = AL V </translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>HORIZONTAL</source>
        <translation>HORITZONTAL</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> = AL H / AL V </source>
        <translation> = AL H, / AL V </translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>OBLICUA</source>
        <translation>OBLIQUA</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> / AL H,V Y L.T. </source>
        <translation> / AL H,V I L.T. </translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>CONTENIDA EN EL V.</source>
        <translation>CONTINGUDA AL V.</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>CONTENIDA EN EL H.</source>
        <translation>CONTINGUDA AL H.</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>CONTENIDA EN L.T.</source>
        <translation>CONTINGUDA A LA L.T.</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>QUE CORTA A L.T.</source>
        <translation>QUE TALLA LA L.T.</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>UN PUNTO EN L.T.</source>
        <translation>UN PUNT DE LA L.T.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../app/export.cpp"/>
        <source>no se puede convertir el dibujo a %1</source>
        <translation>no es pot convertir el dibuix a %1</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>el nombre debe terminar en .png, .jpg o .jpeg</source>
        <translation>el nom ha d&apos;acabar en .png, .jpg o .jpeg</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>Guardar imagen</source>
        <translation>Desar imatge</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>Imagen PNG (*.png)</source>
        <translation>Imatge PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>recta.png</source>
        <translation>recta.png</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>No se pudo guardar la imagen: %1</source>
        <translation>No s&apos;ha pogut desar la imatge: %1</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>Guardar imagen…</source>
        <translation>Desar imatge…</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>Copiar imagen</source>
        <translation>Copiar imatge</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Construir</source>
        <translation>Construir</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Construcciones</source>
        <translation>Construccions</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Bisectores, verdadera magnitud, perfil y punto C (F4)</source>
        <translation>Bisectors, veritable magnitud, perfil i punt C (F4)</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Puntos en los bisectores</source>
        <translation>Punts en els bisectors</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Verdadera magnitud y ángulos</source>
        <translation>Veritable magnitud i angles</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Tercera proyección</source>
        <translation>Tercera projecció</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Punto C de la recta</source>
        <translation>Punt C de la recta</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Abscisa de C (alejamiento en una recta de perfil)</source>
        <translation>Abscissa de C (allunyament en una recta de perfil)</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Abscisa del plano de perfil</source>
        <translation>Abscissa del pla de perfil</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Abscisa de C</source>
        <translation>Abscissa de C</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Brelox de la recta</source>
        <translation>Brelox de la recta</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Punto A</source>
        <translation>Punt A</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Punto B</source>
        <translation>Punt B</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Abcisa</source>
        <translation>Abscissa</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Alejamiento</source>
        <translation>Allunyament</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Cota</source>
        <translation>Cota</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Sistema diédrico: trazas de la recta</source>
        <translation>Sistema dièdric: traces de la recta</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>nombre:</source>
        <translation>nom:</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>definición:</source>
        <translation>definició:</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Brelox de la recta · prácticas de Dibujo Técnico</source>
        <translation>Brelox de la recta · pràctiques de Dibuix Tècnic</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source> traza H:</source>
        <translation> traça H:</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source> traza V:</source>
        <translation> traça V:</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>horizontal</source>
        <translation>horitzontal</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>frontal</source>
        <translation>frontal</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>De Punta</source>
        <translation>De Punta</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>De Perfil</source>
        <translation>De Perfil</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Oblicua</source>
        <translation>Obliqua</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Paralela</source>
        <translation>Paral·lela</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Corta_L_T</source>
        <translation>Talla_L_T</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Vista
3D</source>
        <translation>Vista
3D</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Vista 3D</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Vista 3D de la recta (F3)</source>
        <translation>Vista 3D de la recta (F3)</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Practicar</source>
        <translation>Practicar</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Ejercicios con corrección (Ctrl+P)</source>
        <translation>Exercicis amb correcció (Ctrl+P)</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Fichas…</source>
        <translation>Fitxes…</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Dibujo diédrico</source>
        <translation>Dibuix dièdric</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Abcisa de A</source>
        <translation>Abscissa d&apos;A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Alejamiento de A</source>
        <translation>Allunyament d&apos;A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Cota de A</source>
        <translation>Cota d&apos;A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Abcisa de B</source>
        <translation>Abscissa de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Alejamiento de B</source>
        <translation>Allunyament de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Cota de B</source>
        <translation>Cota de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta horizontal</source>
        <translation>Exemple: recta horitzontal</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta frontal</source>
        <translation>Exemple: recta frontal</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta vertical</source>
        <translation>Exemple: recta vertical</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta de punta</source>
        <translation>Exemple: recta de punta</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta de perfil</source>
        <translation>Exemple: recta de perfil</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta oblicua</source>
        <translation>Exemple: recta obliqua</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta paralela a la línea de tierra</source>
        <translation>Exemple: recta paral·lela a la línia de terra</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta que corta a la línea de tierra</source>
        <translation>Exemple: recta que talla la línia de terra</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Presentación</source>
        <translation>Presentació</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ayuda del programa</source>
        <translation>Ajuda del programa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Título</source>
        <translation>Títol</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Subtítulo</source>
        <translation>Subtítol</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Créditos</source>
        <translation>Crèdits</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo sin texto</source>
        <translation>Rètol sense text</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la abcisa de A</source>
        <translation>Rètol de l&apos;abscissa d&apos;A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo del alejamiento de A</source>
        <translation>Rètol de l&apos;allunyament d&apos;A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la cota de A</source>
        <translation>Rètol de la cota d&apos;A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la abcisa de B</source>
        <translation>Rètol de l&apos;abscissa de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo del alejamiento de B</source>
        <translation>Rètol de l&apos;allunyament de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la cota de B</source>
        <translation>Rètol de la cota de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor de la abcisa de A</source>
        <translation>Valor de l&apos;abscissa d&apos;A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor del alejamiento de A</source>
        <translation>Valor de l&apos;allunyament d&apos;A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor de la cota de A</source>
        <translation>Valor de la cota d&apos;A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor de la abcisa de B</source>
        <translation>Valor de l&apos;abscissa de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor del alejamiento de B</source>
        <translation>Valor de l&apos;allunyament de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor de la cota de B</source>
        <translation>Valor de la cota de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo del nombre</source>
        <translation>Rètol del nom</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la definición</source>
        <translation>Rètol de la definició</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Nombre de la recta</source>
        <translation>Nom de la recta</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Definición de la recta</source>
        <translation>Definició de la recta</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la traza horizontal</source>
        <translation>Rètol de la traça horitzontal</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la traza vertical</source>
        <translation>Rètol de la traça vertical</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Marco de la clasificación</source>
        <translation>Marc de la classificació</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Marco de los ejemplos</source>
        <translation>Marc dels exemples</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Marco de las trazas</source>
        <translation>Marc de les traces</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Ejemplos</source>
        <translation>Exemples</translation>
    </message>
</context>
<context>
    <name>Trazas</name>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>SI</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>trazaH</source>
        <translation>traçaH</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza horizontal</source>
        <translation>Traça horitzontal</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza vertical</source>
        <translation>Traça vertical</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza horizontal: sin traza</source>
        <translation>Traça horitzontal: no en té</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza vertical: sin traza</source>
        <translation>Traça vertical: no en té</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza horizontal: abscisa %1, alejamiento %2</source>
        <translation>Traça horitzontal: abscissa %1, allunyament %2</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza vertical: abscisa %1, cota %2</source>
        <translation>Traça vertical: abscissa %1, cota %2</translation>
    </message>
</context>
<context>
    <name>Vista3D</name>
    <message>
        <location filename="../view3d/legend.cpp"/>
        <source>Rayado ascendente: plano horizontal (verde por delante de la línea de tierra, gris por detrás). Rayado descendente: plano vertical (azul por encima, rojo por debajo) y plano de perfil (naranja). Un rayado sobre otro color es el de un plano que queda detrás.</source>
        <translation>Ratllat ascendent: pla horitzontal (verd per davant de la línia de terra, gris per darrere). Ratllat descendent: pla vertical (blau per damunt, vermell per sota) i pla de perfil (taronja). Un ratllat sobre un altre color és el d&apos;un pla que queda darrere.</translation>
    </message>
    <message>
        <location filename="../view3d/render.cpp"/>
        <source>LT</source>
        <translation>LT</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Vista 3D · Brelox de la recta</source>
        <translation>Vista 3D · Brelox de la recta</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Vista tridimensional de la recta</source>
        <translation>Vista tridimensional de la recta</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Arrastre o use las flechas para girar la vista; la rueda, + y - acercan y alejan.</source>
        <translation>Arrossegueu o feu servir les fletxes per girar la vista; la roda, + i - l&apos;apropen i l&apos;allunyen.</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>&amp;Pliegue del plano horizontal:</source>
        <translation>&amp;Plegament del pla horitzontal:</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Rótulo del pliegue</source>
        <translation>Rètol del plegament</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Pliegue del plano horizontal, en grados</source>
        <translation>Plegament del pla horitzontal, en graus</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>&amp;Animar pliegue</source>
        <translation>&amp;Animar plegament</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Animar el pliegue del plano horizontal</source>
        <translation>Animar el plegament del pla horitzontal</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>&amp;Vista inicial</source>
        <translation>&amp;Vista inicial</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Volver a la vista inicial</source>
        <translation>Tornar a la vista inicial</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Explicación de los tramos de la recta</source>
        <translation>Explicació dels trams de la recta</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Dibujo</source>
        <translation>Dibuix</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Imagen</source>
        <translation>Imatge</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Controles</source>
        <translation>Controls</translation>
    </message>
    <message>
        <location filename="../web/site/js/link.js"/>
        <source>El enlace no es válido: se muestra el estado inicial.</source>
        <translation>L&apos;enllaç no és vàlid: es mostra l&apos;estat inicial.</translation>
    </message>
    <message>
        <location filename="../web/site/js/link.js"/>
        <source>El enlace no es válido.</source>
        <translation>L&apos;enllaç no és vàlid.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>No se pudo guardar la imagen.</source>
        <translation>No s&apos;ha pogut desar la imatge.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>Imagen copiada al portapapeles.</source>
        <translation>Imatge copiada al porta-retalls.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>El navegador no permitió copiar la imagen.</source>
        <translation>El navegador no ha permès copiar la imatge.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>No se pudo cargar el programa en este navegador.</source>
        <translation>No s&apos;ha pogut carregar el programa en aquest navegador.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Sistema diédrico: con dos puntos A y B, el nombre, la definición y las trazas de la recta AB y su dibujo.</source>
        <translation>Sistema dièdric: a partir de dos punts A i B, el nom, la definició i les traces de la recta AB, i el seu dibuix.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Semilla</source>
        <translation>Llavor</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Mostrar el ejercicio con</source>
        <translation>Mostrar l&apos;exercici amb</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Dibujo del ejercicio</source>
        <translation>Dibuix de l&apos;exercici</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>— elija —</source>
        <translation>— trieu —</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Traza H</source>
        <translation>Traça H</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>80, 50 o no tiene</source>
        <translation>80, 50 o no en té</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Traza V</source>
        <translation>Traça V</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Cuadrantes</source>
        <translation>Quadrants</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>II, I y IV</source>
        <translation>II, I i IV</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Vista 3D de la recta</source>
        <translation>Vista 3D de la recta</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Arrastre la vista o use las flechas para girarla.</source>
        <translation>Arrossegueu la vista o feu servir les fletxes per girar-la.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Pliegue</source>
        <translation>Plegament</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Diseño: a y a`</source>
        <translation>Disseny: a i a`</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Primas: A′ y A″</source>
        <translation>Primes: A′ i A″</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Subíndices: A₁ y A₂</source>
        <translation>Subíndexs: A₁ i A₂</translation>
    </message>
    <message>
        <location filename="../web/site/js/link.js"/>
        <source>El enlace traía valores fuera de los límites: se han ajustado.</source>
        <translation>L&apos;enllaç duia valors fora dels límits: s&apos;han ajustat.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>Enlace copiado al portapapeles.</source>
        <translation>Enllaç copiat al porta-retalls.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>El navegador no permitió copiar el enlace.</source>
        <translation>El navegador no ha permès copiar l&apos;enllaç.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Copiar enlace</source>
        <translation>Copia l&apos;enllaç</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Construir</source>
        <translation>Construir</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Elija el elemento y toque su sitio en el dibujo; con el teclado, mueva el cursor con las flechas (con Mayúsculas, de diez en diez) y colóquelo con Intro.</source>
        <translation>Trieu l&apos;element i toqueu el seu lloc al dibuix; amb el teclat, moveu el cursor amb les fletxes (amb Majúscules, de deu en deu) i col·loqueu-lo amb Retorn.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Elemento que se coloca</source>
        <translation>Element que es col·loca</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>No tiene</source>
        <translation>No en té</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Dibujo para construir la recta</source>
        <translation>Dibuix per construir la recta</translation>
    </message>
    <message>
        <location filename="../web/site/js/construct.js"/>
        <source>Cursor en (%1, %2)</source>
        <translation>Cursor a (%1, %2)</translation>
    </message>
    <message>
        <location filename="../web/site/js/moodle.js"/>
        <source>Banco de Moodle descargado: %1 preguntas desde la semilla %2.</source>
        <translation>Banc de Moodle baixat: %1 preguntes a partir de la llavor %2.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Preguntas del banco</source>
        <translation>Preguntes del banc</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Banco Moodle</source>
        <translation>Banc Moodle</translation>
    </message>
</context>
<context>
    <name>Moodle</name>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Traza horizontal:</source>
        <translation>Traça horitzontal:</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Traza vertical:</source>
        <translation>Traça vertical:</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>tiene</source>
        <translation>en té</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>abscisa</source>
        <translation>abscissa</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>alejamiento</source>
        <translation>allunyament</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>cota</source>
        <translation>cota</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Lea en el dibujo la recta AB: diga su nombre, sus trazas y los cuadrantes que atraviesa.</source>
        <translation>Llegiu la recta AB en el dibuix: digueu-ne el nom, les traces i els quadrants que travessa.</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Dibuje la recta AB en el sistema diédrico, halle sus trazas y diga su nombre y los cuadrantes que atraviesa.</source>
        <translation>Dibuixeu la recta AB en el sistema dièdric, trobeu-ne les traces i digueu-ne el nom i els quadrants que travessa.</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Dibujo diédrico de la recta AB</source>
        <translation>Dibuix dièdric de la recta AB</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Nombre:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Cuadrantes que atraviesa, en orden:</source>
        <translation>Quadrants que travessa, en ordre:</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>(en números romanos o arábigos, separados por comas: II, I, IV)</source>
        <translation>(en nombres romans o aràbics, separats per comes: II, I, IV)</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>%1 · ejercicio %2 (semilla %3)</source>
        <translation>%1 · exercici %2 (llavor %3)</translation>
    </message>
</context>
</TS>
