<?xml version="1.0" encoding="BIG5"?>
<!DOCTYPE 函 SYSTEM "91_2.dtd" [
<!ENTITY ATTCH1 SYSTEM "a.doc" NDATA DI>
<!NOTATION DI SYSTEM "">
]>
<函>
<主旨>
<文字>�@ &amp; text</文字>
</主旨>
<附件 附件名="ATTCH1"/>
</函>
