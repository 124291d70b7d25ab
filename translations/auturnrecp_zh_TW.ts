<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>qn</name>
    <message>
        <source>%1: there is no such table</source>
        <translation>%1：找不到這個資料表</translation>
    </message>
</context>
</TS>
