<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl_ES" sourcelanguage="es_ES">
<context>
    <name>Archivos</name>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>es una carpeta</source>
        <translation>é un cartafol</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no es un archivo normal, sino un dispositivo</source>
        <translation>non é un ficheiro normal, senón un dispositivo</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no es un archivo normal, sino una tubería (FIFO)</source>
        <translation>non é un ficheiro normal, senón unha canalización (FIFO)</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no es un archivo normal, sino un socket</source>
        <translation>non é un ficheiro normal, senón un socket</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>falta el nombre del archivo</source>
        <translation>falta o nome do ficheiro</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no queda espacio en el disco</source>
        <translation>non queda espazo no disco</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>se ha agotado la cuota de disco</source>
        <translation>esgotouse a cota de disco</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>permiso denegado</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>el disco es de solo lectura</source>
        <translation>o disco é só de lectura</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>la carpeta no existe</source>
        <translation>o cartafol non existe</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>unha parte da ruta non é un cartafol</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>hay demasiados enlaces simbólicos</source>
        <translation>hai demasiadas ligazóns simbólicas</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>el nombre es demasiado largo</source>
        <translation>o nome é demasiado longo</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>el archivo sería demasiado grande</source>
        <translation>o ficheiro sería demasiado grande</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>error de lectura o escritura del disco</source>
        <translation>erro de lectura ou escritura do disco</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>hay demasiados archivos abiertos</source>
        <translation>hai demasiados ficheiros abertos</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no está abierto para escribir</source>
        <translation>non está aberto para escribir</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>el archivo está en uso</source>
        <translation>o ficheiro está en uso</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>error del sistema número %1</source>
        <translation>erro do sistema número %1</translation>
    </message>
</context>
<context>
    <name>Construcciones</name>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>I (%1, %2, %3) en el primer bisector</source>
        <translation>I (%1, %2, %3) no primeiro bisector</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>J (%1, %2, %3) en el segundo bisector</source>
        <translation>J (%1, %2, %3) no segundo bisector</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>paralela al primer bisector</source>
        <translation>paralela ao primeiro bisector</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>paralela al segundo bisector</source>
        <translation>paralela ao segundo bisector</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>contenida en el primer bisector</source>
        <translation>contida no primeiro bisector</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>contenida en el segundo bisector</source>
        <translation>contida no segundo bisector</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>A y B coinciden: no hay recta</source>
        <translation>A e B coinciden: non hai recta</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>Verdadera magnitud %1; α = %2°, β = %3°</source>
        <translation>Verdadeira magnitude %1; α = %2°, β = %3°</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>C (%1, %2, %3), en un plano de proyección, vista</source>
        <translation>C (%1, %2, %3), nun plano de proxección, vista</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>C (%1, %2, %3), en un plano de proyección, oculta</source>
        <translation>C (%1, %2, %3), nun plano de proxección, oculta</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>C (%1, %2, %3), cuadrante %4, vista</source>
        <translation>C (%1, %2, %3), cuadrante %4, vista</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>C (%1, %2, %3), cuadrante %4, oculta</source>
        <translation>C (%1, %2, %3), cuadrante %4, oculta</translation>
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
        <translation>%1 é a proxección horizontal de %2: está na liña de referencia da súa abscisa, á distancia da liña de terra que marca o seu afastamento (por debaixo se é positivo).</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1 es la proyección vertical de %2: está en la referencia de su abscisa, a su cota de la línea de tierra (por encima si es positiva).</source>
        <translation>%1 é a proxección vertical de %2: está na liña de referencia da súa abscisa, á distancia da liña de terra que marca a súa cota (por riba se é positiva).</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta no tiene traza horizontal: es paralela al plano horizontal, su cota no cambia.</source>
        <translation>Esta recta non ten traza horizontal: é paralela ao plano horizontal, a súa cota non cambia.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta no tiene traza vertical: es paralela al plano vertical, su alejamiento no cambia.</source>
        <translation>Esta recta non ten traza vertical: é paralela ao plano vertical, o seu afastamento non cambia.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>En una recta de perfil las trazas se hallan con su tercera proyección y vuelven a la referencia común de A y B.</source>
        <translation>Nunha recta de perfil as trazas áchanse coa súa terceira proxección e volven á liña de referencia común de A e B.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1 está donde la proyección vertical corta a la línea de tierra; %2, sobre la proyección horizontal, en la referencia que pasa por %1.</source>
        <translation>%1 está onde a proxección vertical corta a liña de terra; %2, sobre a proxección horizontal, na liña de referencia que pasa por %1.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1 está donde la proyección horizontal corta a la línea de tierra; %2, sobre la proyección vertical, en la referencia que pasa por %1.</source>
        <translation>%1 está onde a proxección horizontal corta a liña de terra; %2, sobre a proxección vertical, na liña de referencia que pasa por %1.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Dibuje las proyecciones de A y B, las trazas de la recta y los extremos de su tramo visto. Pulse en el dibujo, o mueva el cursor con las flechas y pulse Intro.</source>
        <translation>Debuxe as proxeccións de A e B, as trazas da recta e os extremos do seu tramo visto. Prema no debuxo, ou mova o cursor coas frechas e prema Intro.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>tramo visto (1)</source>
        <translation>tramo visto (1)</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>tramo visto (2)</source>
        <translation>tramo visto (2)</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta no pasa por el primer cuadrante: no tiene tramo visto.</source>
        <translation>Esta recta non pasa polo primeiro cuadrante: non ten tramo visto.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta pasa por el primer cuadrante: tiene tramo visto.</source>
        <translation>Esta recta pasa polo primeiro cuadrante: ten tramo visto.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Ese extremo del tramo visto ya está marcado: marque el otro.</source>
        <translation>Ese extremo do tramo visto xa está marcado: marque o outro.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>El tramo visto es el del primer cuadrante, con alejamiento y cota positivos: acaba en una traza, o en el borde del dibujo donde sigue sin fin.</source>
        <translation>O tramo visto é o do primeiro cuadrante, con afastamento e cota positivos: remata nunha traza, ou no bordo do debuxo onde segue sen fin.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta sí tiene traza horizontal: su proyección vertical corta a la línea de tierra.</source>
        <translation>Esta recta si ten traza horizontal: a súa proxección vertical corta a liña de terra.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta sí tiene traza vertical: su proyección horizontal corta a la línea de tierra.</source>
        <translation>Esta recta si ten traza vertical: a súa proxección horizontal corta a liña de terra.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1: correcto.</source>
        <translation>%1: correcto.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1: no es correcto. %2</source>
        <translation>%1: non é correcto. %2</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Const&amp;ruir</source>
        <translation>Constr&amp;uír</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Modo: construir la solución en el dibujo</source>
        <translation>Modo: construír a solución no debuxo</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Dibujo para construir la solución</source>
        <translation>Debuxo para construír a solución</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Pulse donde va el elemento, o mueva el cursor con las flechas (con Mayús, de diez en diez) y pulse Intro.</source>
        <translation>Prema onde vai o elemento, ou mova o cursor coas frechas (con Maiús, de dez en dez) e prema Intro.</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>No t&amp;iene</source>
        <translation>Non t&amp;en</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>El elemento elegido no existe: traza que falta o ningún tramo visto</source>
        <translation>O elemento escollido non existe: traza que falta ou ningún tramo visto</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Colocar %1</source>
        <translation>Colocar %1</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Pistas</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Elemento que se coloca</source>
        <translation>Elemento que se coloca</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Elemento que se coloca: %1</source>
        <translation>Elemento que se coloca: %1</translation>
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
        <translation>no primeiro cuadrante</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el segundo cuadrante</source>
        <translation>no segundo cuadrante</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el tercer cuadrante</source>
        <translation>no terceiro cuadrante</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el cuarto cuadrante</source>
        <translation>no cuarto cuadrante</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el semiplano horizontal anterior</source>
        <translation>no semiplano horizontal anterior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el semiplano horizontal posterior</source>
        <translation>no semiplano horizontal posterior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el semiplano vertical superior</source>
        <translation>no semiplano vertical superior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el semiplano vertical inferior</source>
        <translation>no semiplano vertical inferior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en la línea de tierra</source>
        <translation>na liña de terra</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al primer cuadrante</source>
        <translation>ao primeiro cuadrante</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al segundo cuadrante</source>
        <translation>ao segundo cuadrante</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al tercer cuadrante</source>
        <translation>ao terceiro cuadrante</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al cuarto cuadrante</source>
        <translation>ao cuarto cuadrante</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al semiplano horizontal anterior</source>
        <translation>ao semiplano horizontal anterior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al semiplano horizontal posterior</source>
        <translation>ao semiplano horizontal posterior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al semiplano vertical superior</source>
        <translation>ao semiplano vertical superior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al semiplano vertical inferior</source>
        <translation>ao semiplano vertical inferior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>a la línea de tierra</source>
        <translation>á liña de terra</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>se ve</source>
        <translation>vese</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculta por el plano vertical</source>
        <translation>queda oculta polo plano vertical</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculta por el plano horizontal</source>
        <translation>queda oculta polo plano horizontal</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculta por los dos planos</source>
        <translation>queda oculta polos dous planos</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculto por el plano vertical</source>
        <translation>queda oculto polo plano vertical</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculto por el plano horizontal</source>
        <translation>queda oculto polo plano horizontal</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculto por los dos planos</source>
        <translation>queda oculto polos dous planos</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>A y B coinciden: no determinan una recta, sino un punto.</source>
        <translation>A e B coinciden: non determinan unha recta, senón un punto.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta es la propia línea de tierra: tiene cota cero y alejamiento cero en todos sus puntos.</source>
        <translation>A recta é a propia liña de terra: ten cota cero e afastamento cero en todos os seus puntos.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta está contenida en el plano horizontal: tiene cota cero en todos sus puntos.</source>
        <translation>A recta está contida no plano horizontal: ten cota cero en todos os seus puntos.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Corta la línea de tierra en %1, su traza vertical.</source>
        <translation>Corta a liña de terra en %1, a súa traza vertical.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta está contenida en el plano vertical: tiene alejamiento cero en todos sus puntos.</source>
        <translation>A recta está contida no plano vertical: ten afastamento cero en todos os seus puntos.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Corta la línea de tierra en %1, su traza horizontal.</source>
        <translation>Corta a liña de terra en %1, a súa traza horizontal.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta es paralela a la línea de tierra: conserva su cota y su alejamiento, y no tiene trazas.</source>
        <translation>A recta é paralela á liña de terra: conserva a súa cota e o seu afastamento, e non ten trazas.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta es paralela al plano vertical: conserva su alejamiento y no tiene traza vertical. Corta al plano horizontal en %1, su traza horizontal.</source>
        <translation>A recta é paralela ao plano vertical: conserva o seu afastamento e non ten traza vertical. Corta o plano horizontal en %1, a súa traza horizontal.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta es paralela al plano horizontal: conserva su cota y no tiene traza horizontal. Corta al plano vertical en %1, su traza vertical.</source>
        <translation>A recta é paralela ao plano horizontal: conserva a súa cota e non ten traza horizontal. Corta o plano vertical en %1, a súa traza vertical.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta corta la línea de tierra: en ese punto, de cota cero y alejamiento cero, coinciden sus dos trazas, %1 y %2.</source>
        <translation>A recta corta a liña de terra: nese punto, de cota cero e afastamento cero, coinciden as súas dúas trazas, %1 e %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta corta al plano horizontal en %1, su traza horizontal, y al plano vertical en %2, su traza vertical.</source>
        <translation>A recta corta o plano horizontal en %1, a súa traza horizontal, e o plano vertical en %2, a súa traza vertical.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Hasta la línea de tierra la recta está %1: %2.</source>
        <translation>Ata a liña de terra, a recta está %1: %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Hasta %1 la recta está %2: %3.</source>
        <translation>Ata %1, a recta está %2: %3.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Entre la línea de tierra y %1 está %2: %3.</source>
        <translation>Entre a liña de terra e %1 está %2: %3.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Entre %1 y la línea de tierra está %2: %3.</source>
        <translation>Entre %1 e a liña de terra está %2: %3.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Entre %1 y %2 está %3: %4.</source>
        <translation>Entre %1 e %2 está %3: %4.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Más allá de la línea de tierra pasa %1: %2.</source>
        <translation>Máis alá da liña de terra pasa %1: %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Más allá de %1 pasa %2: %3.</source>
        <translation>Máis alá de %1 pasa %2: %3.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>El punto está %1: %2.</source>
        <translation>O punto está %1: %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Es una recta de perfil: está en un plano perpendicular a la línea de tierra.</source>
        <translation>É unha recta de perfil: está nun plano perpendicular á liña de terra.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Está entera %1: %2.</source>
        <translation>Está enteira %1: %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Atraviesa los cuadrantes %1.</source>
        <translation>Atravesa os cuadrantes %1.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Ningún tramo pasa por el primer cuadrante: la recta no se ve.</source>
        <translation>Ningún tramo pasa polo primeiro cuadrante: a recta non se ve.</translation>
    </message>
</context>
<context>
    <name>Fichas</name>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Semilla %1 · escala: 1 unidad = %2 mm</source>
        <translation>Semente %1 · escala: 1 unidade = %2 mm</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Cuadrantes:</source>
        <translation>Cuadrantes:</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Traza %1:</source>
        <translation>Traza %1:</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Bisectores:</source>
        <translation>Bisectores:</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>V. magnitud, α, β:</source>
        <translation>V. magnitude, α, β:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>N&amp;uevo</source>
        <translation>N&amp;ovo</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Otra semilla al azar</source>
        <translation>Outra semente ao chou</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Rectas: %1 · %2</source>
        <translation>Rectas: %1 · %2</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Ficha de rectas</source>
        <translation>Ficha de rectas</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Dibuje cada recta AB en el sistema diédrico, halle sus trazas y diga su nombre y los cuadrantes que atraviesa.</source>
        <translation>Debuxe cada recta AB no sistema diédrico, determine as trazas e diga o seu nome e os cuadrantes que atravesa.</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Coordenadas: abscisa, alejamiento y cota. Halle también bisectores, verdadera magnitud, α, β y C.</source>
        <translation>Coordenadas: abscisa, afastamento e cota. Ache tamén bisectores, verdadeira magnitude, α, β e C.</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Soluciones · %1</source>
        <translation>Solucións · %1</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>el número de ejercicios va de 1 a %1</source>
        <translation>o número de exercicios vai de 1 a %1</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>no se ha elegido ningún tipo de recta</source>
        <translation>non se elixiu ningún tipo de recta</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>no se puede dibujar el PDF</source>
        <translation>non se pode debuxar o PDF</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>fichas.pdf</source>
        <translation>fichas.pdf</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Fichas · Brelox de la recta</source>
        <translation>Fichas · Brelox da recta</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Fichas para imprimir</source>
        <translation>Fichas para imprimir</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Encabezado de la ficha</source>
        <translation>Cabeceira da ficha</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Número de ejercicios</source>
        <translation>Número de exercicios</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Tipos de recta, por turnos</source>
        <translation>Tipos de recta, por quendas</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Semilla de la ficha</source>
        <translation>Semente da ficha</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Qué hojas se imprimen</source>
        <translation>Que follas se imprimen</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Archivo PDF</source>
        <translation>Ficheiro PDF</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Elegir el archivo PDF</source>
        <translation>Elixir o ficheiro PDF</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Guardar la ficha en PDF</source>
        <translation>Gardar a ficha en PDF</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Estado de la ficha</source>
        <translation>Estado da ficha</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>p. ej. Prof.ª García · 1.º de Bachillerato</source>
        <translation>p. ex. Prof.ª García · 1.º de Bacharelato</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>El ejercicio 1 parte de esta semilla, el 2 de la siguiente...</source>
        <translation>O exercicio 1 parte desta semente; o 2, da seguinte...</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Elegir…</source>
        <translation>&amp;Elixir…</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Guardar PDF</source>
        <translation>&amp;Gardar PDF</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>E&amp;ncabezado:</source>
        <translation>Ca&amp;beceira:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Ejercicios:</source>
        <translation>E&amp;xercicios:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Tipos:</source>
        <translation>&amp;Tipos:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Semilla:</source>
        <translation>&amp;Semente:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Hojas:</source>
        <translation>&amp;Follas:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Archivo:</source>
        <translation>F&amp;icheiro:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Enunciados y soluciones</source>
        <translation>Enunciados e solucións</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Solo enunciados</source>
        <translation>Só enunciados</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Solo soluciones</source>
        <translation>Só solucións</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Elija al menos un tipo de recta.</source>
        <translation>Elixa polo menos un tipo de recta.</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Escriba el nombre del archivo PDF.</source>
        <translation>Escriba o nome do ficheiro PDF.</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>No se pudo guardar la ficha: %1</source>
        <translation>Non se puido gardar a ficha: %1</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Ficha guardada en %1.</source>
        <translation>Ficha gardada en %1.</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Guardar la ficha</source>
        <translation>Gardar a ficha</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Documentos PDF (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Banco &amp;Moodle…</source>
        <translation>Banco &amp;Moodle…</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Guardar los ejercicios como banco de preguntas de Moodle</source>
        <translation>Gardar os exercicios como banco de preguntas de Moodle</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Los mismos ejercicios que la ficha, como preguntas de Moodle (XML) que se corrigen solas</source>
        <translation>Os mesmos exercicios da ficha, como preguntas de Moodle (XML) que se corrixen soas</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>con el &amp;dibujo</source>
        <translation>co &amp;debuxo</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Las preguntas dan el dibujo de cada recta</source>
        <translation>As preguntas dan o debuxo de cada recta</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>No se pudo guardar el banco de preguntas: %1</source>
        <translation>Non se puido gardar o banco de preguntas: %1</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Banco de preguntas guardado en %1.</source>
        <translation>Banco de preguntas gardado en %1.</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Guardar el banco de preguntas de Moodle</source>
        <translation>Gardar o banco de preguntas de Moodle</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Preguntas de Moodle en XML (*.xml)</source>
        <translation>Preguntas de Moodle en XML (*.xml)</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>banco.xml</source>
        <translation>banco.xml</translation>
    </message>
</context>
<context>
    <name>Idioma</name>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Idioma y notación</source>
        <translation>Idioma e notación</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>La elección vale hasta que se cierre el programa: no se pudo guardar para la próxima vez (%1).</source>
        <translation>A elección vale ata que se peche o programa: non se puido gardar para a próxima vez (%1).</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Como en el diseño (a, a`)</source>
        <translation>Como no deseño (a, a`)</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>A′ y A″</source>
        <translation>A′ e A″</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>A₁ y A₂</source>
        <translation>A₁ e A₂</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Portuguesa (A₁, A₂, H, F)</source>
        <translation>Portuguesa (A₁, A₂, H, F)</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Inglesa (a, a′, HT, VT)</source>
        <translation>Inglesa (a, a′, HT, VT)</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Idioma y notación de las proyecciones</source>
        <translation>Idioma e notación das proxeccións</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Notación</source>
        <translation>Notación</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Letras de las proyecciones</source>
        <translation>Letras das proxeccións</translation>
    </message>
</context>
<context>
    <name>Lectura</name>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>%1 y %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Es un punto de la línea de tierra.</source>
        <translation>É un punto da liña de terra.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Es un punto del plano horizontal.</source>
        <translation>É un punto do plano horizontal.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Es un punto del plano vertical.</source>
        <translation>É un punto do plano vertical.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Es un punto del cuadrante %1.</source>
        <translation>É un punto do cuadrante %1.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Está contenida en la línea de tierra.</source>
        <translation>Está contida na liña de terra.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Está contenida en el plano horizontal.</source>
        <translation>Está contida no plano horizontal.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Está contenida en el plano vertical.</source>
        <translation>Está contida no plano vertical.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Atraviesa el cuadrante %1.</source>
        <translation>Atravesa o cuadrante %1.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Atraviesa los cuadrantes %1.</source>
        <translation>Atravesa os cuadrantes %1.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source> Corta la línea de tierra.</source>
        <translation> Corta a liña de terra.</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Sin traza horizontal</source>
        <translation>Sen traza horizontal</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Sin traza vertical</source>
        <translation>Sen traza vertical</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Traza horizontal en (%1, %2)</source>
        <translation>Traza horizontal en (%1, %2)</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Traza vertical en (%1, %2)</source>
        <translation>Traza vertical en (%1, %2)</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>A y B coinciden.</source>
        <translation>A e B coinciden.</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Recta %1</source>
        <translation>Recta %1</translation>
    </message>
    <message>
        <location filename="../session/session.cpp"/>
        <source>Sin dibujo todavía: mueva un deslizador o pulse un ejemplo.</source>
        <translation>Aínda non hai debuxo: mova un esvarador ou prema nun exemplo.</translation>
    </message>
</context>
<context>
    <name>LineaDeOrdenes</name>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>ARCHIVO.png</source>
        <translation>FICHEIRO.png</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>guarda el dibujo de la recta AB en PNG, igual que en pantalla (en JPEG si el nombre acaba en .jpg)</source>
        <translation>garda o debuxo da recta AB en PNG, igual que na pantalla (en JPEG se o nome remata en .jpg)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>x,a,c</source>
        <translation>x,a,c</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>punto A: abscisa, alejamiento y cota</source>
        <translation>punto A: abscisa, afastamento e cota</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>punto B: abscisa, alejamiento y cota</source>
        <translation>punto B: abscisa, afastamento e cota</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>escribe en JSON la recta AB resuelta: nombre, trazas, bisectores, cuadrantes, verdadera magnitud</source>
        <translation>escribe en JSON a recta AB resolta: nome, trazas, bisectores, cuadrantes, verdadeira magnitude</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>C1,C2,...</source>
        <translation>C1,C2,...</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>construcciones del dibujo: bisectors, true-length, third, point-c</source>
        <translation>construcións do debuxo: bisectors, true-length, third, point-c</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>abscisa del punto C, de -150 a 150 (alejamiento en una recta de perfil; 0 si no se da)</source>
        <translation>abscisa do punto C, de -150 a 150 (afastamento nunha recta de perfil; 0 se non se dá)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>guarda la vista 3D de la recta, con sus construcciones, en lugar del dibujo</source>
        <translation>garda a vista 3D da recta, coas súas construcións, en lugar do debuxo</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>ARCHIVO.pdf</source>
        <translation>FICHEIRO.pdf</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>escribe una ficha A4 en PDF: enunciados y soluciones</source>
        <translation>escribe unha ficha A4 en PDF: enunciados e solucións</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>número de ejercicios de la ficha, de 1 a 12 (6 si no se da)</source>
        <translation>número de exercicios da ficha, de 1 a 12 (6 se non se indica)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>T1,T2,...</source>
        <translation>T1,T2,...</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>tipos de recta, por turnos (cualquiera si no se da)</source>
        <translation>tipos de recta, por quendas (calquera se non se indica)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>semilla de 0 a 4294967295: el ejercicio i parte de N + i (al azar si no se da)</source>
        <translation>semente de 0 a 4294967295: o exercicio i parte de N + i (ao chou se non se indica)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>TEXTO</source>
        <translation>TEXTO</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>encabezado de la ficha: el profesor, el curso...</source>
        <translation>cabeceira da ficha: o profesor, o curso...</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>solo la hoja de enunciados</source>
        <translation>só a folla de enunciados</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>solo las hojas de soluciones</source>
        <translation>só as follas de solucións</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>muestra esta ayuda</source>
        <translation>mostra esta axuda</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>no se pudo escribir en la salida estándar: %1</source>
        <translation>non se puido escribir na saída estándar: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 o %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>de %1 a %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>  %1: abscisa %2, alejamiento %3, cota %4</source>
        <translation>  %1: abscisa %2, afastamento %3, cota %4</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Uso: brelox [opciones]</source>
        <translation>Uso: brelox [opcións]</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Sin opciones abre la ventana. Con estas opciones trabaja sin ventana:</source>
        <translation>Sen opcións abre a xanela. Con estas opcións traballa sen xanela:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Límites de los puntos, los de los deslizadores:</source>
        <translation>Límites dos puntos, os mesmos dos esvaradores:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Tipos de recta: %1.</source>
        <translation>Tipos de recta: %1.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Ejemplos:</source>
        <translation>Exemplos:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>recta.png</source>
        <translation>recta.png</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>fichas.pdf</source>
        <translation>fichas.pdf</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>1.º B</source>
        <translation>1.º B</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Estado de salida: 0 hecho, 1 no se pudo escribir el archivo, 2 opciones incorrectas.</source>
        <translation>Estado de saída: 0 feito, 1 non se puido escribir o ficheiro, 2 opcións incorrectas.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>argumento de más: %1</source>
        <translation>argumento de máis: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>opción desconocida: %1 (vea brelox --help)</source>
        <translation>opción descoñecida: %1 (vexa brelox --help)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 aparece más de una vez</source>
        <translation>%1 aparece máis dunha vez</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 no lleva valor</source>
        <translation>%1 non leva valor</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 necesita un valor</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: %2 necesita tres números: abscisa, alejamiento y cota</source>
        <translation>%1: %2 necesita tres números: abscisa, afastamento e cota</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: la abscisa %2 está fuera de los límites (%3)</source>
        <translation>%1: a abscisa %2 está fóra dos límites (%3)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: el alejamiento %2 está fuera de los límites (%3)</source>
        <translation>%1: o afastamento %2 está fóra dos límites (%3)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: la cota %2 está fuera de los límites (%3)</source>
        <translation>%1: a cota %2 está fóra dos límites (%3)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: %2: %3 no es un número entero</source>
        <translation>%1: %2: %3 non é un número enteiro</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--kinds: %1 no es un tipo de recta; los tipos son %2</source>
        <translation>--kinds: %1 non é un tipo de recta; os tipos son %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--show: %1 no es una construcción; son %2</source>
        <translation>--show: %1 non é unha construción; son %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--point-c: %1 debe ser un número entero de %2 a %3</source>
        <translation>--point-c: %1 debe ser un número enteiro de %2 a %3</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--export: %1 debe acabar en .png, .jpg o .jpeg, que dicen el formato de la imagen</source>
        <translation>--export: %1 debe rematar en .png, .jpg ou .jpeg, que indican o formato da imaxe</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 necesita %2: abscisa, alejamiento y cota, p. ej. %3</source>
        <translation>%1 necesita %2: abscisa, afastamento e cota, p. ex. %3</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>no se pudo guardar la imagen: %1</source>
        <translation>non se puido gardar a imaxe: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--count: %1 debe ser un número entero de 1 a %2</source>
        <translation>--count: %1 debe ser un número enteiro de 1 a %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--seed: %1 debe ser un número entero de 0 a %2</source>
        <translation>--seed: %1 debe ser un número enteiro de 0 a %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--solo-enunciados y --solo-soluciones no pueden ir juntas</source>
        <translation>--solo-enunciados e --solo-soluciones non poden ir xuntas</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>no se pudo guardar la ficha: %1</source>
        <translation>non se puido gardar a ficha: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Semilla: %1</source>
        <translation>Semente: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 y %2 no pueden ir juntas: una tarea cada vez</source>
        <translation>%1 e %2 non poden ir xuntas: unha tarefa de cada vez</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>falta --export, --worksheet o --solve (vea brelox --help)</source>
        <translation>falta --export, --worksheet ou --solve (vexa brelox --help)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 no sirve con %2</source>
        <translation>%1 non serve con %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 necesita el nombre del archivo</source>
        <translation>%1 necesita o nome do ficheiro</translation>
    </message>
    <message>
        <location filename="../app/main.cpp"/>
        <source>brelox necesita una pantalla: ejecútelo desde una sesión de escritorio, o ponga QT_QPA_PLATFORM=offscreen para una prueba sin ventana.</source>
        <translation>brelox necesita unha pantalla: execúteo desde unha sesión de escritorio, ou poña QT_QPA_PLATFORM=offscreen para unha proba sen xanela.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>ARCHIVO.xml</source>
        <translation>FICHEIRO.xml</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>escribe los ejercicios de la ficha como banco de preguntas de Moodle (XML)</source>
        <translation>escribe os exercicios da ficha como banco de preguntas de Moodle (XML)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>con --moodle: cada pregunta da el dibujo de la recta; las trazas leídas en él valen con 5 unidades de margen</source>
        <translation>con --moodle: cada pregunta dá o debuxo da recta; as trazas lidas nel valen con 5 unidades de marxe</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>banco.xml</source>
        <translation>banco.xml</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>falta --export, --worksheet, --moodle o --solve (vea brelox --help)</source>
        <translation>falta --export, --worksheet, --moodle ou --solve (vexa brelox --help)</translation>
    </message>
    <message>
        <location filename="../app/command_line_sheets.cpp"/>
        <source>no se pudo guardar el banco de preguntas: %1</source>
        <translation>non se puido gardar o banco de preguntas: %1</translation>
    </message>
</context>
<context>
    <name>Paneles</name>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>Cálculo de las BRELOX H y V </source>
        <translation>Cálculo das BRELOX H e V </translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>de una recta.</source>
        <translation>dunha recta.</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>Prácticas de Dibujo Técnico</source>
        <translation>Prácticas de Debuxo Técnico</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>( Sistema Diédrico )</source>
        <translation>( Sistema Diédrico )</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>brelox: proyecto docente libre</source>
        <translation>brelox: proxecto docente libre</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                        PROGRAMA   B R E L O X</source>
        <translation>                        PROGRAMA   B R E L O X</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     Este programa halla de forma instantánea las brelox</source>
        <translation>     Este programa acha de forma instantánea as brelox</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     de cualquier recta ( h - h&apos;   y  v - v&apos; ) así como su </source>
        <translation>     de calquera recta ( h - h&apos;   e  v - v&apos; ) e mais o seu </translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     nombre y definición </source>
        <translation>     nome e definición </translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     ( oblicua, perfil, horizontal, frontal, paralela, de punta</source>
        <translation>     ( oblicua, perfil, horizontal, frontal, paralela, de punta</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     y vertical)</source>
        <translation>     e vertical)</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     Símbolos utilizados:</source>
        <translation>     Símbolos empregados:</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                  =   paralela al ..</source>
        <translation>                  =   paralela ao ..</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                  /   oblicua  al ..</source>
        <translation>                  /   oblicua  ao ..</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                 ÷    perpendicular al ..</source>
        <translation>                 ÷    perpendicular ao ..</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                 LT  línea de tierra</source>
        <translation>                 LT  liña de terra</translation>
    </message>
</context>
<context>
    <name>Practica</name>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>ninguno</source>
        <translation>ningún</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>no tiene</source>
        <translation>non ten</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza horizontal: correcta, %1.</source>
        <translation>Traza horizontal: correcta, %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza vertical: correcta, %1.</source>
        <translation>Traza vertical: correcta, %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza horizontal: incorrecta: ha escrito %1.</source>
        <translation>Traza horizontal: incorrecta: escribiu %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza vertical: incorrecta: ha escrito %1.</source>
        <translation>Traza vertical: incorrecta: escribiu %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Pista: la recta es paralela al plano horizontal, no lo corta.</source>
        <translation>Pista: a recta é paralela ao plano horizontal, non o corta.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Pista: la recta es paralela al plano vertical, no lo corta.</source>
        <translation>Pista: a recta é paralela ao plano vertical, non o corta.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Pista: la traza horizontal está donde la proyección vertical corta a la línea de tierra.</source>
        <translation>Pista: a traza horizontal está onde a proxección vertical corta a liña de terra.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Pista: la traza vertical está donde la proyección horizontal corta a la línea de tierra.</source>
        <translation>Pista: a traza vertical está onde a proxección horizontal corta a liña de terra.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>y</source>
        <translation>e</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba la traza horizontal: abscisa y alejamiento, o «no tiene».</source>
        <translation>Escriba a traza horizontal: abscisa e afastamento, ou «non ten».</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba la traza vertical: abscisa y cota, o «no tiene».</source>
        <translation>Escriba a traza vertical: abscisa e cota, ou «non ten».</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>En la traza horizontal «%1» no es un número entero.</source>
        <translation>Na traza horizontal, «%1» non é un número enteiro.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>En la traza vertical «%1» no es un número entero.</source>
        <translation>Na traza vertical, «%1» non é un número enteiro.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba la traza horizontal con dos números: abscisa y alejamiento, por ejemplo 80, 50.</source>
        <translation>Escriba a traza horizontal con dous números: abscisa e afastamento, por exemplo 80, 50.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba la traza vertical con dos números: abscisa y cota, por ejemplo 80, 50.</source>
        <translation>Escriba a traza vertical con dous números: abscisa e cota, por exemplo 80, 50.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>El punto %1 de la traza horizontal queda fuera del dibujo: la abscisa va de %2 a %3.</source>
        <translation>O punto %1 da traza horizontal queda fóra do debuxo: a abscisa vai de %2 a %3.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>El punto %1 de la traza vertical queda fuera del dibujo: la abscisa va de %2 a %3.</source>
        <translation>O punto %1 da traza vertical queda fóra do debuxo: a abscisa vai de %2 a %3.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba los cuadrantes que atraviesa, en orden.</source>
        <translation>Escriba os cuadrantes que atravesa, en orde.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>«%1» no es un cuadrante: escriba I, II, III o IV.</source>
        <translation>«%1» non é un cuadrante: escriba I, II, III ou IV.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Nombre: correcto, %1.</source>
        <translation>Nome: correcto, %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Nombre: incorrecto. Pista: compare las abscisas, los alejamientos y las cotas de A y B: ¿cuáles son iguales?</source>
        <translation>Nome: incorrecto. Pista: compare as abscisas, os afastamentos e as cotas de A e B: cales son iguais?</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Cuadrantes: correcto, %1.</source>
        <translation>Cuadrantes: correcto, %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Cuadrantes: incorrecto. Pista: la recta cambia de cuadrante en cada traza; siga la recta de un extremo al otro.</source>
        <translation>Cuadrantes: incorrecto. Pista: a recta cambia de cuadrante en cada traza; siga a recta dun extremo ao outro.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Nombre: %1.</source>
        <translation>Nome: %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza horizontal: %1.</source>
        <translation>Traza horizontal: %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza vertical: %1.</source>
        <translation>Traza vertical: %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Cuadrantes: %1.</source>
        <translation>Cuadrantes: %1.</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>horizontal</source>
        <translation>horizontal</translation>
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
        <translation>oblicua</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>paralela a la LT</source>
        <translation>paralela á LT</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>que corta a la LT</source>
        <translation>que corta a LT</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>cualquiera</source>
        <translation>calquera</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>contenida</source>
        <translation>contida</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Primer bisector: correcto, %1.</source>
        <translation>Primeiro bisector: correcto, %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Segundo bisector: correcto, %1.</source>
        <translation>Segundo bisector: correcto, %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Primer bisector: incorrecto: ha escrito %1.</source>
        <translation>Primeiro bisector: incorrecto: escribiu %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Segundo bisector: incorrecto: ha escrito %1.</source>
        <translation>Segundo bisector: incorrecto: escribiu %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: todos los puntos de la recta están en este bisector.</source>
        <translation>Pista: todos os puntos da recta están neste bisector.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: la recta es paralela a este bisector: no lo corta en ningún punto.</source>
        <translation>Pista: a recta é paralela a este bisector, non o corta.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: en el primer bisector la cota es igual al alejamiento: el punto tiene sus dos proyecciones simétricas respecto de la línea de tierra.</source>
        <translation>Pista: no primeiro bisector a cota é igual ao afastamento: as dúas proxeccións do punto son simétricas respecto da liña de terra.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: en el segundo bisector la cota es igual al alejamiento cambiado de signo: las dos proyecciones del punto coinciden, donde se cortan las de la recta.</source>
        <translation>Pista: no segundo bisector a cota é igual ao afastamento co signo cambiado: as dúas proxeccións do punto coinciden, onde se cortan as da recta.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>«%1» no es un número: escriba por ejemplo 91,65 o 40/3.</source>
        <translation>«%1» non é un número: escriba, por exemplo, 91,65 ou 40/3.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Escriba un número, por ejemplo 91,65.</source>
        <translation>Escriba un número, por exemplo 91,65.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Escriba el punto del bisector: abscisa, alejamiento y cota, por ejemplo 40/3; 100/3; 100/3, o «no tiene», o «contenida».</source>
        <translation>Escriba o punto do bisector: abscisa, afastamento e cota, por exemplo 40/3; 100/3; 100/3, ou «non ten», ou «contida».</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Escriba las dos coordenadas de C que se piden, por ejemplo 30; 42,5.</source>
        <translation>Escriba as dúas coordenadas de C que se piden, por exemplo 30; 42,5.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C de la recta con abscisa %1: alejamiento y cota</source>
        <translation>Punto C da recta con abscisa %1: afastamento e cota</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C de la recta con alejamiento %1: abscisa y cota</source>
        <translation>Punto C da recta con afastamento %1: abscisa e cota</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C de la recta con cota %1: abscisa y alejamiento</source>
        <translation>Punto C da recta con cota %1: abscisa e afastamento</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Verdadera magnitud: correcta, %1.</source>
        <translation>Verdadeira magnitude: correcta, %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Verdadera magnitud: incorrecta: ha escrito %1.</source>
        <translation>Verdadeira magnitude: incorrecta: escribiu %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: es la hipotenusa del triángulo rectángulo que tiene por catetos la proyección horizontal del segmento y la diferencia de cotas de A y B.</source>
        <translation>Pista: é a hipotenusa do triángulo rectángulo que ten por catetos a proxección horizontal do segmento e a diferenza de cotas de A e B.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Ángulo con H: correcto, %1°.</source>
        <translation>Ángulo con H: correcto, %1°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Ángulo con H: incorrecto: ha escrito %1°.</source>
        <translation>Ángulo con H: incorrecto: escribiu %1°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: α es el ángulo que forma la verdadera magnitud con la proyección horizontal, en el triángulo de la diferencia de cotas.</source>
        <translation>Pista: α é o ángulo que forma a verdadeira magnitude coa proxección horizontal, no triángulo da diferenza de cotas.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Ángulo con V: correcto, %1°.</source>
        <translation>Ángulo con V: correcto, %1°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Ángulo con V: incorrecto: ha escrito %1°.</source>
        <translation>Ángulo con V: incorrecto: escribiu %1°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: β es el ángulo que forma la verdadera magnitud con la proyección vertical, en el triángulo de la diferencia de alejamientos.</source>
        <translation>Pista: β é o ángulo que forma a verdadeira magnitude coa proxección vertical, no triángulo da diferenza de afastamentos.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C: correcto, %1.</source>
        <translation>Punto C: correcto, %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C: incorrecto: ha escrito %1 y %2.</source>
        <translation>Punto C: incorrecto: escribiu %1 e %2.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>C no está en la recta: en ese punto la recta tiene otra abscisa.</source>
        <translation>C non está na recta: nese punto a recta ten outra abscisa.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>C no está en la recta: en ese punto la recta tiene otro alejamiento.</source>
        <translation>C non está na recta: nese punto a recta ten outro afastamento.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>C no está en la recta: en ese punto la recta tiene otra cota.</source>
        <translation>C non está na recta: nese punto a recta ten outra cota.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: C está en la recta cuando cada proyección de C está sobre la misma proyección de la recta, en una perpendicular a la línea de tierra (en una recta de perfil, use su tercera proyección).</source>
        <translation>Pista: C está na recta cando cada proxección de C está sobre a mesma proxección da recta, nunha perpendicular á liña de terra (nunha recta de perfil, use a súa terceira proxección).</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Primer bisector: %1.</source>
        <translation>Primeiro bisector: %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Segundo bisector: %1.</source>
        <translation>Segundo bisector: %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Verdadera magnitud: %1; α = %2°, β = %3°.</source>
        <translation>Verdadeira magnitude: %1; α = %2°, β = %3°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C: %1.</source>
        <translation>Punto C: %1.</translation>
    </message>
</context>
<context>
    <name>Practicar</name>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Elija el nombre de la recta.</source>
        <translation>Elixa o nome da recta.</translation>
    </message>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Lea la recta en el dibujo: nómbrela y dé sus trazas y los cuadrantes que atraviesa. En las trazas se admiten 5 unidades de diferencia.</source>
        <translation>Lea a recta no debuxo: diga o seu nome, as súas trazas e os cuadrantes que atravesa. Nas trazas admítense 5 unidades de diferenza.</translation>
    </message>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Coordenadas: abscisa, alejamiento y cota. Nombre la recta AB y dé sus trazas y los cuadrantes que atraviesa.</source>
        <translation>Coordenadas: abscisa, afastamento e cota. Diga o nome da recta AB, as súas trazas e os cuadrantes que atravesa.</translation>
    </message>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Aciertos: %1 · Fallos: %2 · Racha: %3</source>
        <translation>Acertos: %1 · Erros: %2 · Racha: %3</translation>
    </message>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Este ejercicio ya cuenta en la puntuación: pulse «Nuevo» para otro.</source>
        <translation>Este exercicio xa conta na puntuación: prema «Novo» para outro.</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Practicar · Brelox de la recta</source>
        <translation>Practicar · Brelox da recta</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Tipo de recta</source>
        <translation>Tipo de recta</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Semilla del ejercicio</source>
        <translation>Semente do exercicio</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Nuevo ejercicio con otra semilla</source>
        <translation>Novo exercicio con outra semente</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Modo: coordenadas de A y B</source>
        <translation>Modo: coordenadas de A e B</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Modo: solo el dibujo</source>
        <translation>Modo: só o debuxo</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Enunciado</source>
        <translation>Enunciado</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Dibujo diédrico del ejercicio</source>
        <translation>Debuxo diédrico do exercicio</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Nombre de la recta</source>
        <translation>Nome da recta</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Traza horizontal</source>
        <translation>Traza horizontal</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Traza vertical</source>
        <translation>Traza vertical</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Cuadrantes que atraviesa</source>
        <translation>Cuadrantes que atravesa</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Aviso del nombre</source>
        <translation>Aviso do nome</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Aviso de la traza horizontal</source>
        <translation>Aviso da traza horizontal</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Aviso de la traza vertical</source>
        <translation>Aviso da traza vertical</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Aviso de los cuadrantes</source>
        <translation>Aviso dos cuadrantes</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Comprobar la respuesta</source>
        <translation>Comprobar a resposta</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Ver la solución</source>
        <translation>Ver a solución</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Hacer fichas en PDF</source>
        <translation>Facer fichas en PDF</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Veredicto</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Solución</source>
        <translation>Solución</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Puntuación</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>N&amp;uevo</source>
        <translation>N&amp;ovo</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>C&amp;oordenadas</source>
        <translation>Coo&amp;rdenadas</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Dibujo</source>
        <translation>&amp;Debuxo</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Co&amp;mprobar</source>
        <translation>Co&amp;mprobar</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Ver so&amp;lución</source>
        <translation>Ver so&amp;lución</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Fichas…</source>
        <translation>&amp;Fichas…</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Fichas para imprimir, con sus soluciones (Ctrl+Mayús+P)</source>
        <translation>Fichas para imprimir, coas súas solucións (Ctrl+Maiús+P)</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>La misma semilla y el mismo tipo dan el mismo ejercicio.</source>
        <translation>A mesma semente e o mesmo tipo dan o mesmo exercicio.</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>abscisa, alejamiento o «no tiene»</source>
        <translation>abscisa, afastamento ou «non ten»</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>abscisa, cota o «no tiene»</source>
        <translation>abscisa, cota ou «non ten»</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>p. ej. II, I, IV</source>
        <translation>p. ex. II, I, IV</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Tipo:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Semilla:</source>
        <translation>&amp;Semente:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Modo:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Nombre:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Traza &amp;H:</source>
        <translation>Traza &amp;H:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Traza &amp;V:</source>
        <translation>Traza &amp;V:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Cu&amp;adrantes:</source>
        <translation>Cu&amp;adrantes:</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>&amp;Ver solución</source>
        <translation>&amp;Ver solución</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>1.er bisector:</source>
        <translation>1.º bisector:</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Punto del primer bisector</source>
        <translation>Punto do primeiro bisector</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>abscisa; alejamiento; cota, «no tiene» o «contenida»</source>
        <translation>abscisa; afastamento; cota, «non ten» ou «contida»</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>2.º bisector:</source>
        <translation>2.º bisector:</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Punto del segundo bisector</source>
        <translation>Punto do segundo bisector</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Verdadera magnitud:</source>
        <translation>Verdadeira magnitude:</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Verdadera magnitud de AB</source>
        <translation>Verdadeira magnitude de AB</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>p. ej. 91,65</source>
        <translation>p. ex. 91,65</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Ángulo con H (α):</source>
        <translation>Ángulo con H (α):</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Ángulo alfa con el plano horizontal</source>
        <translation>Ángulo alfa co plano horizontal</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>grados, p. ej. 25,9</source>
        <translation>graos, p. ex. 25,9</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Ángulo con V (β):</source>
        <translation>Ángulo con V (β):</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Ángulo beta con el plano vertical</source>
        <translation>Ángulo beta co plano vertical</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>grados, p. ej. 12,6</source>
        <translation>graos, p. ex. 12,6</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Punto C de la recta</source>
        <translation>Punto C da recta</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>las dos coordenadas, p. ej. 30; 40</source>
        <translation>as dúas coordenadas, p. ex. 30; 40</translation>
    </message>
</context>
<context>
    <name>Recta</name>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>nombre</source>
        <translation>nome</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>definición</source>
        <translation>definición</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>ES UN PUNTO</source>
        <translation>É UN PUNTO</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>VERTICAL</source>
        <translation>VERTICAL</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> ÷ AL H, = AL V</source>
        <translation> ÷ AO H, = AO V</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>DE PUNTA</source>
        <translation>DE PUNTA</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> = AL H, ÷ AL V </source>
        <translation> = AO H, ÷ AO V </translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>DE PERFIL</source>
        <translation>DE PERFIL</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>/ AL H Y V,÷ A L.T.</source>
        <translation>/ AO H E V,÷ Á L.T.</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>PARALELA A L.T.</source>
        <translation>PARALELA Á L.T.</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>= AL H ,V  Y L.T.</source>
        <translation>= AO H ,V  E L.T.</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>FRONTAL</source>
        <translation>FRONTAL</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> / AL H, = AL V </source>
        <translation> / AO H, = AO V </translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>HORIZONTAL</source>
        <translation>HORIZONTAL</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> = AL H / AL V </source>
        <translation> = AO H / AO V </translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>OBLICUA</source>
        <translation>OBLICUA</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> / AL H,V Y L.T. </source>
        <translation> / AO H,V E L.T. </translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>CONTENIDA EN EL V.</source>
        <translation>CONTIDA NO V.</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>CONTENIDA EN EL H.</source>
        <translation>CONTIDA NO H.</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>CONTENIDA EN L.T.</source>
        <translation>CONTIDA NA L.T.</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>QUE CORTA A L.T.</source>
        <translation>QUE CORTA A L.T.</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>UN PUNTO EN L.T.</source>
        <translation>UN PUNTO NA L.T.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../app/export.cpp"/>
        <source>no se puede convertir el dibujo a %1</source>
        <translation>non se pode converter o debuxo a %1</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>el nombre debe terminar en .png, .jpg o .jpeg</source>
        <translation>o nome debe rematar en .png, .jpg ou .jpeg</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>Guardar imagen</source>
        <translation>Gardar imaxe</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>Imagen PNG (*.png)</source>
        <translation>Imaxe PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>recta.png</source>
        <translation>recta.png</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>No se pudo guardar la imagen: %1</source>
        <translation>Non se puido gardar a imaxe: %1</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>Guardar imagen…</source>
        <translation>Gardar imaxe…</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>Copiar imagen</source>
        <translation>Copiar imaxe</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Construir</source>
        <translation>Construír</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Construcciones</source>
        <translation>Construcións</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Bisectores, verdadera magnitud, perfil y punto C (F4)</source>
        <translation>Bisectores, verdadeira magnitude, perfil e punto C (F4)</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Puntos en los bisectores</source>
        <translation>Puntos nos bisectores</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Verdadera magnitud y ángulos</source>
        <translation>Verdadeira magnitude e ángulos</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Tercera proyección</source>
        <translation>Terceira proxección</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Punto C de la recta</source>
        <translation>Punto C da recta</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Abscisa de C (alejamiento en una recta de perfil)</source>
        <translation>Abscisa de C (afastamento nunha recta de perfil)</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Abscisa del plano de perfil</source>
        <translation>Abscisa do plano de perfil</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Abscisa de C</source>
        <translation>Abscisa de C</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Brelox de la recta</source>
        <translation>Brelox da recta</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Punto A</source>
        <translation>Punto A</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Punto B</source>
        <translation>Punto B</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Abcisa</source>
        <translation>Abscisa</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Alejamiento</source>
        <translation>Afastamento</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Cota</source>
        <translation>Cota</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Sistema diédrico: trazas de la recta</source>
        <translation>Sistema diédrico: trazas da recta</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>nombre:</source>
        <translation>nome:</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>definición:</source>
        <translation>definición:</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Brelox de la recta · prácticas de Dibujo Técnico</source>
        <translation>Brelox da recta · prácticas de Debuxo Técnico</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source> traza H:</source>
        <translation> traza H:</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source> traza V:</source>
        <translation> traza V:</translation>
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
        <translation>Oblicua</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Paralela</source>
        <translation>Paralela</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Corta_L_T</source>
        <translation>Corta_L_T</translation>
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
        <translation>Vista 3D da recta (F3)</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Practicar</source>
        <translation>Practicar</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Ejercicios con corrección (Ctrl+P)</source>
        <translation>Exercicios con corrección (Ctrl+P)</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Fichas…</source>
        <translation>Fichas…</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Dibujo diédrico</source>
        <translation>Debuxo diédrico</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Abcisa de A</source>
        <translation>Abscisa de A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Alejamiento de A</source>
        <translation>Afastamento de A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Cota de A</source>
        <translation>Cota de A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Abcisa de B</source>
        <translation>Abscisa de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Alejamiento de B</source>
        <translation>Afastamento de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Cota de B</source>
        <translation>Cota de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta horizontal</source>
        <translation>Exemplo: recta horizontal</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta frontal</source>
        <translation>Exemplo: recta frontal</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta vertical</source>
        <translation>Exemplo: recta vertical</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta de punta</source>
        <translation>Exemplo: recta de punta</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta de perfil</source>
        <translation>Exemplo: recta de perfil</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta oblicua</source>
        <translation>Exemplo: recta oblicua</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta paralela a la línea de tierra</source>
        <translation>Exemplo: recta paralela á liña de terra</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta que corta a la línea de tierra</source>
        <translation>Exemplo: recta que corta a liña de terra</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ayuda</source>
        <translation>Axuda</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Presentación</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ayuda del programa</source>
        <translation>Axuda do programa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Subtítulo</source>
        <translation>Subtítulo</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Créditos</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo sin texto</source>
        <translation>Rótulo sen texto</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la abcisa de A</source>
        <translation>Rótulo da abscisa de A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo del alejamiento de A</source>
        <translation>Rótulo do afastamento de A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la cota de A</source>
        <translation>Rótulo da cota de A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la abcisa de B</source>
        <translation>Rótulo da abscisa de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo del alejamiento de B</source>
        <translation>Rótulo do afastamento de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la cota de B</source>
        <translation>Rótulo da cota de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor de la abcisa de A</source>
        <translation>Valor da abscisa de A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor del alejamiento de A</source>
        <translation>Valor do afastamento de A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor de la cota de A</source>
        <translation>Valor da cota de A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor de la abcisa de B</source>
        <translation>Valor da abscisa de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor del alejamiento de B</source>
        <translation>Valor do afastamento de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor de la cota de B</source>
        <translation>Valor da cota de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo del nombre</source>
        <translation>Rótulo do nome</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la definición</source>
        <translation>Rótulo da definición</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Nombre de la recta</source>
        <translation>Nome da recta</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Definición de la recta</source>
        <translation>Definición da recta</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la traza horizontal</source>
        <translation>Rótulo da traza horizontal</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la traza vertical</source>
        <translation>Rótulo da traza vertical</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Marco de la clasificación</source>
        <translation>Marco da clasificación</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Marco de los ejemplos</source>
        <translation>Marco dos exemplos</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Marco de las trazas</source>
        <translation>Marco das trazas</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Ejemplos</source>
        <translation>Exemplos</translation>
    </message>
</context>
<context>
    <name>Trazas</name>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>SI</source>
        <translation>SI</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>trazaH</source>
        <translation>trazaH</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza horizontal</source>
        <translation>Traza horizontal</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza vertical</source>
        <translation>Traza vertical</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza horizontal: sin traza</source>
        <translation>Traza horizontal: sen traza</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza vertical: sin traza</source>
        <translation>Traza vertical: sen traza</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza horizontal: abscisa %1, alejamiento %2</source>
        <translation>Traza horizontal: abscisa %1, afastamento %2</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza vertical: abscisa %1, cota %2</source>
        <translation>Traza vertical: abscisa %1, cota %2</translation>
    </message>
</context>
<context>
    <name>Vista3D</name>
    <message>
        <location filename="../view3d/legend.cpp"/>
        <source>Rayado ascendente: plano horizontal (verde por delante de la línea de tierra, gris por detrás). Rayado descendente: plano vertical (azul por encima, rojo por debajo) y plano de perfil (naranja). Un rayado sobre otro color es el de un plano que queda detrás.</source>
        <translation>Raiado ascendente: plano horizontal (verde por diante da liña de terra, gris por detrás). Raiado descendente: plano vertical (azul por riba, vermello por baixo) e plano de perfil (laranxa). Un raiado sobre outra cor é o dun plano que queda detrás.</translation>
    </message>
    <message>
        <location filename="../view3d/render.cpp"/>
        <source>LT</source>
        <translation>LT</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Vista 3D · Brelox de la recta</source>
        <translation>Vista 3D · Brelox da recta</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Vista tridimensional de la recta</source>
        <translation>Vista tridimensional da recta</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Arrastre o use las flechas para girar la vista; la rueda, + y - acercan y alejan.</source>
        <translation>Arrastre ou use as frechas para xirar a vista; a roda, + e - achegan e afastan.</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>&amp;Pliegue del plano horizontal:</source>
        <translation>&amp;Pregue do plano horizontal:</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Rótulo del pliegue</source>
        <translation>Rótulo do pregue</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Pliegue del plano horizontal, en grados</source>
        <translation>Pregue do plano horizontal, en graos</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>&amp;Animar pliegue</source>
        <translation>&amp;Animar pregue</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Animar el pliegue del plano horizontal</source>
        <translation>Animar o pregue do plano horizontal</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>&amp;Vista inicial</source>
        <translation>&amp;Vista inicial</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Volver a la vista inicial</source>
        <translation>Volver á vista inicial</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Explicación de los tramos de la recta</source>
        <translation>Explicación dos tramos da recta</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Dibujo</source>
        <translation>Debuxo</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Imagen</source>
        <translation>Imaxe</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Controles</source>
        <translation>Controis</translation>
    </message>
    <message>
        <location filename="../web/site/js/link.js"/>
        <source>El enlace no es válido: se muestra el estado inicial.</source>
        <translation>A ligazón non é válida: móstrase o estado inicial.</translation>
    </message>
    <message>
        <location filename="../web/site/js/link.js"/>
        <source>El enlace no es válido.</source>
        <translation>A ligazón non é válida.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>No se pudo guardar la imagen.</source>
        <translation>Non se puido gardar a imaxe.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>Imagen copiada al portapapeles.</source>
        <translation>Imaxe copiada no portapapeis.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>El navegador no permitió copiar la imagen.</source>
        <translation>O navegador non permitiu copiar a imaxe.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>No se pudo cargar el programa en este navegador.</source>
        <translation>Non se puido cargar o programa neste navegador.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Sistema diédrico: con dos puntos A y B, el nombre, la definición y las trazas de la recta AB y su dibujo.</source>
        <translation>Sistema diédrico: a partir de dous puntos A e B, o nome, a definición e as trazas da recta AB, e o seu debuxo.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Semilla</source>
        <translation>Semente</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Mostrar el ejercicio con</source>
        <translation>Mostrar o exercicio con</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Dibujo del ejercicio</source>
        <translation>Debuxo do exercicio</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>— elija —</source>
        <translation>— elixa —</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Traza H</source>
        <translation>Traza H</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>80, 50 o no tiene</source>
        <translation>80, 50 ou non ten</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Traza V</source>
        <translation>Traza V</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Cuadrantes</source>
        <translation>Cuadrantes</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>II, I y IV</source>
        <translation>II, I e IV</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Vista 3D de la recta</source>
        <translation>Vista 3D da recta</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Arrastre la vista o use las flechas para girarla.</source>
        <translation>Arrastre a vista ou use as frechas para xirala.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Pliegue</source>
        <translation>Pregue</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Diseño: a y a`</source>
        <translation>Deseño: a e a`</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Primas: A′ y A″</source>
        <translation>Primas: A′ e A″</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Subíndices: A₁ y A₂</source>
        <translation>Subíndices: A₁ e A₂</translation>
    </message>
    <message>
        <location filename="../web/site/js/link.js"/>
        <source>El enlace traía valores fuera de los límites: se han ajustado.</source>
        <translation>A ligazón traía valores fóra dos límites: axustáronse.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>Enlace copiado al portapapeles.</source>
        <translation>Ligazón copiada no portapapeis.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>El navegador no permitió copiar el enlace.</source>
        <translation>O navegador non permitiu copiar a ligazón.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Copiar enlace</source>
        <translation>Copiar ligazón</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Construir</source>
        <translation>Construír</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Elija el elemento y toque su sitio en el dibujo; con el teclado, mueva el cursor con las flechas (con Mayúsculas, de diez en diez) y colóquelo con Intro.</source>
        <translation>Escolla o elemento e toque o seu sitio no debuxo; co teclado, mova o cursor coas frechas (con Maiúsculas, de dez en dez) e colóqueo con Intro.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Elemento que se coloca</source>
        <translation>Elemento que se coloca</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>No tiene</source>
        <translation>Non ten</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Dibujo para construir la recta</source>
        <translation>Debuxo para construír a recta</translation>
    </message>
    <message>
        <location filename="../web/site/js/construct.js"/>
        <source>Cursor en (%1, %2)</source>
        <translation>Cursor en (%1, %2)</translation>
    </message>
    <message>
        <location filename="../web/site/js/moodle.js"/>
        <source>Banco de Moodle descargado: %1 preguntas desde la semilla %2.</source>
        <translation>Banco de Moodle descargado: %1 preguntas desde a semente %2.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Preguntas del banco</source>
        <translation>Preguntas do banco</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Banco Moodle</source>
        <translation>Banco Moodle</translation>
    </message>
</context>
<context>
    <name>Moodle</name>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Traza horizontal:</source>
        <translation>Traza horizontal:</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Traza vertical:</source>
        <translation>Traza vertical:</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>tiene</source>
        <translation>ten</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>abscisa</source>
        <translation>abscisa</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>alejamiento</source>
        <translation>afastamento</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>cota</source>
        <translation>cota</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Lea en el dibujo la recta AB: diga su nombre, sus trazas y los cuadrantes que atraviesa.</source>
        <translation>Lea no debuxo a recta AB: diga o seu nome, as súas trazas e os cuadrantes que atravesa.</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Dibuje la recta AB en el sistema diédrico, halle sus trazas y diga su nombre y los cuadrantes que atraviesa.</source>
        <translation>Debuxe a recta AB no sistema diédrico, determine as trazas e diga o seu nome e os cuadrantes que atravesa.</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Dibujo diédrico de la recta AB</source>
        <translation>Debuxo diédrico da recta AB</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Cuadrantes que atraviesa, en orden:</source>
        <translation>Cuadrantes que atravesa, en orde:</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>(en números romanos o arábigos, separados por comas: II, I, IV)</source>
        <translation>(en números romanos ou arábigos, separados por comas: II, I, IV)</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>%1 · ejercicio %2 (semilla %3)</source>
        <translation>%1 · exercicio %2 (semente %3)</translation>
    </message>
</context>
</TS>
