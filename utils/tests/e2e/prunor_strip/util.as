	processor	Q14B
	global	_helper,_table,_counter,_private,_limit
	psect	text,class=CODE,delta=2
_helper:	incf	_counter,f
	fcall	_private
	return
_private:	clrf	_counter
	return
	psect	strings,class=CODE,delta=2
_table:	retlw	1
	retlw	2
_limit	equ	20
